#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/common/ManualSingletonMono.h"
#include "game/gameplay/ui/UIAnimationAutoClicker.h"
#include "game/gameplay/ui/UIComboSlider.h"

namespace Korvex {

class PlayerStatsManager;

// The tap button: every tap adds the per-tap experience times the combo multiplier, shows the
// gain rising from the button and keeps the level, the experience text and bar current. Quick
// taps build the combo streak, which drains once the taps stop; the auto-click stat taps by
// itself that many times a second.
class ClickerController : public ManualSingletonMono<ClickerController> {
  public:
    // The streak drains this many points a second per multiplier step, once taps have stopped
    // for kDecayDelay seconds.
    static constexpr float kDecayPerMultiplier = 5.0f;
    static constexpr float kDecayDelay = 1.0f;
    // Real seconds the combo tutorial step keeps taps blocked.
    static constexpr float kTutorialBlock = 3.0f;

    // Authored; any may be absent but the combo meter.
    Engine::Ref<Engine::Ui::Label> _levelText;
    Engine::Ref<Engine::Ui::Label> _experienceText;
    Engine::Ref<Engine::Ui::Slider> _experienceSlider;
    Engine::Ref<Engine::Ui::Rectangle> _buttonHandle;
    Engine::Ref<UIAnimationAutoClicker> uIAnimationAutoClicker;
    Engine::Ref<UIComboSlider> uiComboSlider;

    // Experience of one tap before the combo multiplier.
    double experiencePerClick = 0;
    // The player controller's stats (they last as long as the game scene).
    PlayerStatsManager* playerStats = nullptr;
    // Game time of the last tap of the player.
    float lastClickTime = 0;
    // True while the combo tutorial step blocks taps.
    bool onTutorial = false;

    // Binds to the player stats and starts the auto-click routine. Once per game scene, after
    // the player controller has made its stats; a second call binds nothing twice and starts
    // no second routine.
    void Initialize();
    // At every level start: no combo, the auto-click animation back at rest.
    void Reload();
    // The player's tap (the tap button's click).
    void OnClick();

  protected:
    void OnEnabled() override;
    void OnPhysicsStep() override;
    void OnDisabled() override;
    void OnDestroyed() override;

  private:
    void Bind(PlayerStatsManager* stats);
    void Unbind();
    void Gain();
    void RefreshDisplay();
    void RecalculatePerTap();
    void StartAutoClick();
    void BlockForComboTutorial();
    Engine::Routine AutoClick();

    bool initialized_ = false;
    PlayerStatsManager* boundStats_ = nullptr;
    Engine::Event<>::Subscription experienceSubscription_ = 0;
    Engine::Event<>::Subscription statsSubscription_ = 0;
    Engine::RoutineId autoClickRoutine_ = 0;
};

}  // namespace Korvex
