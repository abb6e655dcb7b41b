#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/tween/TweenHandle.h"
#include "game/template/screens/ListViewManager.h"

// The play screen's information: the level timer, the gold and kills of the level, the income
// per second, the skills learned in the level and the boss warning.
namespace Korvex {
class BossHealthBar;
}

class UIGameCtr : public Engine::Component {
  public:
    // The banner stays this long (real time) after the last boss showed it.
    static constexpr float kBossWarningSeconds = 4.0f;

    Engine::Ref<ListViewManager> listViewSkills;
    Engine::Ref<Engine::Ui::Label> _textTimer;
    Engine::Ref<Engine::Ui::Label> _textGoldReward;
    Engine::Ref<Engine::Ui::Label> _textEnemyKill;
    // Hidden while the rate is 0.
    Engine::Ref<Engine::Ui::Label> _textResourcePerSecond;
    Engine::Ref<Engine::SceneObject> UIWarningBoss;
    // The boss's bar, told when the warning shows (none: the warning alone).
    Engine::Ref<Korvex::BossHealthBar> bossHealthBar;
    float _remainingTime = 0.0f;
    float _initialTime = 0.0f;
    // Frozen by the level flow's pause.
    bool _isPause = false;
    bool _isTimerRunning = false;
    Engine::Event<> OnTimerEnd;

    ListViewManager* ListViewSkills() const { return listViewSkills.Get(); }
    // The HUD of the live screen controller, if any.
    static UIGameCtr* Current();

    // Counts down from max(seconds, 0), running and not frozen.
    void SetupTimer(float seconds);
    // Stopped at "00:00".
    void StopTimer();
    void TogglePauseTimer(bool pause);
    float GetRemainingTime() const { return _remainingTime; }
    // Remaining over initial; 0 without a positive initial time.
    float GetTimerProgress() const;
    // The time played so far ("mm:ss").
    std::string GetSurvivalTime() const;
    void OnTimerComplete();
    // Stopped at "00:00", the skill strip emptied.
    void Reset();
    void ResetComplete(int count);
    // The strip shows the skills learned in this level.
    void InitUIGame();
    void UpdateResourdUI(int gold, int enemyKill);
    // "{0} / sec", shown only for a positive rate.
    void UpdateResourcePerSecUI(float resPerSecond);
    // Shows the banner for kBossWarningSeconds after the last call with true.
    void ToggleUIBossWarning(bool show);
    // The banner's pending hide, if any.
    const Engine::Ui::TweenHandle& BossWarningHide() const { return bossHide_; }

    // "mm:ss" of whole minutes and seconds, at least two digits each ("02:05", "100:00").
    static std::string FormatTime(float seconds);
    // The ids of the skills learned in the running level, in learning order; none between
    // levels.
    static std::vector<std::string> SelectedSkills();

  protected:
    void OnCreate() override;
    void OnFirstActive() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

  private:
    void RefreshTimer();

    Engine::Ui::TweenHandle bossHide_;
    // The whole seconds the timer text shows (-1 before any): it changes once a second.
    double shownSeconds_ = -1.0;
    std::string shownText_;
    bool subscribed_ = false;
};
