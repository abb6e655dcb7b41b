#include "game/template/screens/UIGameCtr.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/ui/tween/Tweens.h"
#include "game/gameplay/core/GameplayEvents.h"
#include "game/gameplay/level_system/ActiveRoom.h"
#include "game/gameplay/level_system/LevelController.h"
#include "game/gameplay/skills/SkillManager.h"
#include "game/gameplay/ui/BossHealthBar.h"
#include "game/gameplay/utils/NumberText.h"
#include "game/template/core/Audio_Manager.h"
#include "game/template/core/UIManager.h"
#include "game/template/screens/MenuGame.h"

using Korvex::LevelSystem::ActiveRoom;
using UISystems::UIManager;

UIGameCtr* UIGameCtr::Current() {
    const UIManager* screens = UIManager::instance.Get();
    return screens ? screens->UIGameplayCtr.Get() : nullptr;
}

// From its creation, before anything is first active: the very first launch starts a level
// (and sets its timer) from the level flow's own first activation. Only the live screen
// controller's HUD shows the level.
void UIGameCtr::OnCreate() {
    using Korvex::GameplayEvents;
    GameplayEvents::onLevelTimerSet.Add(Life(), [this](float seconds) {
        if (Current() == this) {
            SetupTimer(seconds);
        }
    });
    GameplayEvents::onLevelPaused.Add(Life(), [this](bool paused) {
        if (Current() == this) {
            TogglePauseTimer(paused);
        }
    });
    GameplayEvents::onIncomeChanged.Add(Life(), [this](float perSecond) {
        if (Current() == this) {
            UpdateResourcePerSecUI(perSecond);
        }
    });
    GameplayEvents::onBossWarning.Add(Life(), [this] {
        if (Current() == this) {
            ToggleUIBossWarning(true);
        }
    });
}

void UIGameCtr::OnFirstActive() {
    UIManager::onGameSet.Add(this, &UIGameCtr::InitUIGame);
    UIManager::onMenuSet.Add(this, &UIGameCtr::Reset);
    UIManager::onGameoverSet.Add(this, &UIGameCtr::Reset);
    UIManager::onLevelCompleteSet.Add(this, &UIGameCtr::ResetComplete);
    subscribed_ = true;
}

void UIGameCtr::OnDestroyed() {
    bossHide_.Kill();
    if (!subscribed_) {
        return;
    }
    UIManager::onGameSet.Remove(this, &UIGameCtr::InitUIGame);
    UIManager::onMenuSet.Remove(this, &UIGameCtr::Reset);
    UIManager::onGameoverSet.Remove(this, &UIGameCtr::Reset);
    UIManager::onLevelCompleteSet.Remove(this, &UIGameCtr::ResetComplete);
}

void UIGameCtr::OnEnabled() {
    ActiveRoom::OnResourceUpdated().Add(this, &UIGameCtr::UpdateResourdUI);
}

void UIGameCtr::OnDisabled() {
    ActiveRoom::OnResourceUpdated().Remove(this, &UIGameCtr::UpdateResourdUI);
}

// --- timer ---------------------------------------------------------------------------------------

void UIGameCtr::SetupTimer(float seconds) {
    // NaN counts as no time at all.
    _remainingTime = seconds > 0.0f ? seconds : 0.0f;
    _initialTime = _remainingTime;
    _isPause = false;
    _isTimerRunning = true;
    RefreshTimer();
}

void UIGameCtr::StopTimer() {
    _isTimerRunning = false;
    _remainingTime = 0.0f;
    RefreshTimer();
}

void UIGameCtr::TogglePauseTimer(bool pause) {
    _isPause = pause;
}

float UIGameCtr::GetTimerProgress() const {
    return _initialTime > 0.0f ? _remainingTime / _initialTime : 0.0f;
}

std::string UIGameCtr::GetSurvivalTime() const {
    return FormatTime(_initialTime - _remainingTime);
}

void UIGameCtr::OnTimerComplete() {
    OnTimerEnd.Invoke();
}

void UIGameCtr::OnFrame() {
    if (!_isTimerRunning || _isPause) {
        return;
    }
    _remainingTime -= Engine::Clock::DeltaTime();
    RefreshTimer();
    // The bar under the top band fills as the level's planned time goes by.
    UIManager::updateProgressBarDelegate.Invoke(1.0f - GetTimerProgress());
    if (_remainingTime <= 0.0f) {
        StopTimer();
        OnTimerComplete();
    }
}

void UIGameCtr::RefreshTimer() {
    if (!_textTimer) {
        return;
    }
    // The text shows whole seconds: it is formatted again only when their count changes (or
    // the label was given another text meanwhile).
    const double whole =
        _remainingTime > 0.0f ? std::floor(static_cast<double>(_remainingTime)) : 0.0;
    if (whole == shownSeconds_ && _textTimer->Text() == shownText_) {
        return;
    }
    shownSeconds_ = whole;
    shownText_ = FormatTime(_remainingTime);
    _textTimer->SetText(shownText_);
}

std::string UIGameCtr::FormatTime(float seconds) {
    // A time below zero (or not a number) reads as none; a huge one keeps its minutes.
    const double t = seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
    const auto minutes = static_cast<long long>(std::min(std::floor(t / 60.0), 1e15));
    const auto rest = static_cast<int>(std::floor(std::fmod(t, 60.0)));
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%02lld:%02d", minutes, rest);
    return buffer;
}

// --- resets and the skill strip -----------------------------------------------------------------

void UIGameCtr::Reset() {
    StopTimer();
    // The level's skills go with it.
    if (listViewSkills) {
        listViewSkills->UpdateList({});
    }
}

void UIGameCtr::ResetComplete(int /*count*/) {
    Reset();
}

std::vector<std::string> UIGameCtr::SelectedSkills() {
    // Between levels the last level's picks stand until the next one starts: none of them
    // belongs to the level about to begin.
    if (!Korvex::LevelSystem::LevelController::IsLevelRunning()) {
        return {};
    }
    // The skills picked on the card screen, in the order they were first picked.
    if (UIManager* screens = UIManager::Instance()) {
        if (const MenuGame* cards = screens->MenuGameCtr.Get()) {
            return cards->SelectedSkills();
        }
    }
    std::vector<std::string> ids;
    if (Korvex::SkillManager::IsInstanceValid()) {
        for (const Korvex::SkillSpec& learned : Korvex::SkillManager::Instance()->GetSkills()) {
            if (learned.skillData) {
                ids.push_back(learned.skillData->Id);
            }
        }
    }
    return ids;
}

void UIGameCtr::InitUIGame() {
    if (listViewSkills) {
        listViewSkills->UpdateList(SelectedSkills());
    }
}

// --- gold, kills and income ---------------------------------------------------------------------

void UIGameCtr::UpdateResourdUI(int gold, int enemyKill) {
    if (_textGoldReward) {
        _textGoldReward->SetText(Korvex::PeopleText(gold));
    }
    if (_textEnemyKill) {
        _textEnemyKill->SetText(Korvex::PeopleText(enemyKill));
    }
}

void UIGameCtr::UpdateResourcePerSecUI(float resPerSecond) {
    if (!_textResourcePerSecond) {
        return;
    }
    const bool shown = resPerSecond > 0.0f;
    _textResourcePerSecond->Object().SetActive(shown);
    if (shown) {
        _textResourcePerSecond->SetText(Korvex::ShortestText(resPerSecond) + " / sec");
    }
}

// --- boss warning --------------------------------------------------------------------------------

void UIGameCtr::ToggleUIBossWarning(bool show) {
    if (!UIWarningBoss) {
        return;
    }
    UIWarningBoss->SetActive(show);
    // A second boss starts the 4 s again: the banner goes 4 s after the last one.
    bossHide_.Kill();
    if (!show) {
        return;
    }
    if (Audio_Manager* audio = Audio_Manager::instance) {
        audio->play("sfx_ui_alert");
    }
    if (bossHealthBar) {
        bossHealthBar->Watch();
    }
    // The banner pops in over the band.
    Engine::Transform& banner = UIWarningBoss->GetTransform();
    banner.SetLocalScale(glm::vec3(0.6f));
    Engine::Ui::Tweens::Scale(banner, 1.0f, 0.35f)
        .SetEase(Engine::Ui::Easing::OutBack)
        .SetRealTime()
        .SetTarget(UIWarningBoss.Get());
    // Bound to this screen and to the banner: either gone, the hide does nothing.
    const Engine::Ref<UIGameCtr> self(this);
    bossHide_ = Engine::Ui::Tweens::DelayedCall(kBossWarningSeconds,
                                                [self] {
                                                    if (self) {
                                                        self->ToggleUIBossWarning(false);
                                                    }
                                                })
                    .SetRealTime()
                    .SetTarget(UIWarningBoss.Get());
}
