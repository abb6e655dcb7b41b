#include "game/gameplay/core/ClickerController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Concat.h"
#include "engine/core/Transform.h"
#include "engine/ui/tween/Tweens.h"
#include "game/gameplay/common/TextFormat.h"
#include "game/gameplay/common/Utils.h"
#include "game/gameplay/core/LevelFlowSeam.h"
#include "game/gameplay/core/PlayerStatsManager.h"
#include "game/gameplay/skills/PlayerControllerSeam.h"
#include "game/gameplay/ui/UIFloatingTextController.h"
#include "game/gameplay/utils/NumberText.h"
#include "game/template/core/Audio_Manager.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/UIManagerRequests.h"

namespace Korvex {

using UISystems::PlayerPrefsManager;
using UISystems::UIManagerRequests;

namespace {

constexpr int kFirstTutorialStep = 0;
constexpr int kComboTutorialStep = 10;
// Taps land around the button within this radius.
constexpr float kGainScatter = 100.0f;
constexpr float kGainAboveButton = 20.0f;

bool GamePaused() {
    return LevelFlowSeam::GamePaused();
}

// A tutorial step closed here is also stored as done: the combo step must come once per save,
// not at every streak.
void CloseTutorialStep(int id) {
    if (UIManagerRequests* screens = UIManagerRequests::Live()) {
        screens->CloseTutorial(id);
    }
    PlayerPrefsManager::SaveTutorial(id);
}

}  // namespace

void ClickerController::Initialize() {
    // 1–2. The player controller's stats, bound once.
    Bind(PlayerControllerSeam::StatsManager());
    // 3. The combo tiers of the tuning record.
    if (uiComboSlider) {
        uiComboSlider->SetComboDatas(LevelFlowSeam::GameConfig().comboTiers);
    }
    // 4.
    RecalculatePerTap();
    RefreshDisplay();
    lastClickTime = Engine::Clock::Time();
    // 5. One routine, however often this is called.
    initialized_ = true;
    StartAutoClick();
}

void ClickerController::Bind(PlayerStatsManager* stats) {
    if (stats == boundStats_) {
        playerStats = stats;
        return;
    }
    Unbind();
    playerStats = stats;
    boundStats_ = stats;
    if (!stats) {
        return;
    }
    // The handlers look the clicker up: a clicker that is gone is skipped, whatever the order
    // the scene's objects are torn down in.
    const Engine::Ref<ClickerController> self(this);
    experienceSubscription_ = stats->OnChangeExperience.Add([self] {
        if (self) {
            self->RefreshDisplay();
        }
    });
    statsSubscription_ = stats->OnChangeStats.Add([self] {
        if (self) {
            self->RecalculatePerTap();
        }
    });
}

void ClickerController::Unbind() {
    // Only stats the player controller still hands out are alive to be told.
    if (boundStats_ && boundStats_ == PlayerControllerSeam::StatsManager()) {
        boundStats_->OnChangeExperience.Remove(experienceSubscription_);
        boundStats_->OnChangeStats.Remove(statsSubscription_);
    }
    boundStats_ = nullptr;
    experienceSubscription_ = 0;
    statsSubscription_ = 0;
}

void ClickerController::Reload() {
    if (uiComboSlider) {
        uiComboSlider->ResetCombo();
    }
    if (uIAnimationAutoClicker) {
        uIAnimationAutoClicker->ResetAnimation();
    }
}

void ClickerController::RecalculatePerTap() {
    if (!playerStats) {
        return;
    }
    const float product = playerStats->increaseResourcePerTap *
                          static_cast<float>(LevelFlowSeam::GameConfig().baseExperiencePerClick) *
                          playerStats->resourceMultiplier;
    experiencePerClick = std::nearbyint(static_cast<double>(product) * 10.0) / 10.0;
}

void ClickerController::RefreshDisplay() {
    if (!playerStats) {
        return;
    }
    if (_levelText) {
        _levelText->SetText(std::to_string(playerStats->Level()));
    }
    const double current = playerStats->CurrentExperience();
    const double required = playerStats->GetExperienceRequiredForNextLevel();
    if (_experienceText) {
        // Whole points for people: a tap adds tenths, and "4634.40026473999" helps nobody. The
        // amount had is cut down, so the bar never reads full before the level is.
        _experienceText->SetText(
            TextFormat::Fill("{0} / {1}", {PeopleText(static_cast<int64_t>(std::floor(current))),
                                           PeopleText(static_cast<int64_t>(std::ceil(required)))}));
    }
    if (_experienceSlider) {
        _experienceSlider->SetValue(required > 0 ? static_cast<float>(current / required) : 0.0f);
    }
}

void ClickerController::OnClick() {
    // 1.
    if (onTutorial) {
        return;
    }
    const float streak = uiComboSlider ? uiComboSlider->GetCurrentStreak() : 0.0f;
    // 2. A new player's first tap answers the first step ("tap the button") and opens the
    // combo step; the tap itself still counts. (Waiting for a streak of three left a player
    // who had tapped once, as asked, looking at the same step.)
    if (PlayerPrefsManager::GetTutorial(kFirstTutorialStep) == 0) {
        BlockForComboTutorial();
    }
    // 3–4.
    if (uiComboSlider) {
        uiComboSlider->UpdateCombo(streak + 1);
    }
    lastClickTime = Engine::Clock::Time();
    // 5.
    if (Audio_Manager* audio = Audio_Manager::instance) {
        audio->play("sfx_ui_button_resource_B");
    }
    // 6.
    Gain();
}

void ClickerController::BlockForComboTutorial() {
    onTutorial = true;
    CloseTutorialStep(kFirstTutorialStep);
    if (UIManagerRequests* screens = UIManagerRequests::Live()) {
        screens->SetTutorial(kComboTutorialStep);
    }
    // Bound to this clicker: killed with it, and it only ever closes the combo step. Taps come
    // back whatever the screens did meanwhile.
    const Engine::Ref<ClickerController> self(this);
    Engine::Ui::Tweens::DelayedCall(kTutorialBlock,
                                    [self] {
                                        if (!self) {
                                            return;
                                        }
                                        self->onTutorial = false;
                                        CloseTutorialStep(kComboTutorialStep);
                                    })
        .SetRealTime()
        .SetTarget(this);
}

void ClickerController::Gain() {
    if (!playerStats) {
        return;
    }
    const double multiplier = uiComboSlider ? uiComboSlider->GetCurrentMultiplier() : 1.0;
    const double gain = experiencePerClick * multiplier;
    playerStats->AddExperience(gain);
    RefreshDisplay();
    if (_buttonHandle && UIFloatingTextController::IsInstanceValid()) {
        Engine::Transform& button = _buttonHandle->GetTransform();
        // Scattered sideways above the button's top, so the gain rises over the base and fades
        // well inside the screen instead of running over the button's word and off its bottom.
        const glm::vec3 centre = button.Position();
        glm::vec3 at = Utils::GetRandomPositionAround(centre, kGainScatter);
        at.y = centre.y + _buttonHandle->LocalBounds().max.y + kGainAboveButton +
               0.3f * std::abs(at.x - centre.x);
        UIFloatingTextController::Instance()->ShowText(
            Engine::Concat("+", TextFormat::General(gain)), at, &button);
    }
}

void ClickerController::OnPhysicsStep() {
    if (!uiComboSlider || GamePaused() || Engine::Clock::Time() - lastClickTime <= kDecayDelay) {
        return;
    }
    const float streak = uiComboSlider->GetCurrentStreak();
    if (streak <= 0) {
        return;
    }
    const float drain =
        uiComboSlider->GetCurrentMultiplier() * kDecayPerMultiplier * Engine::Clock::DeltaTime();
    uiComboSlider->UpdateCombo(std::max(0.0f, streak - drain));
}

void ClickerController::StartAutoClick() {
    if (initialized_ && autoClickRoutine_ == 0 && Object().ActiveInHierarchy()) {
        autoClickRoutine_ = StartRoutine(AutoClick());
    }
}

Engine::Routine ClickerController::AutoClick() {
    for (;;) {
        // 1. The pause is looked at between batches only.
        if (GamePaused()) {
            co_await Engine::WaitSeconds(0.2);
            continue;
        }
        // 2.
        const int n = playerStats ? playerStats->autoClick : 0;
        if (n <= 0) {
            if (uIAnimationAutoClicker) {
                uIAnimationAutoClicker->Disable();
            }
            co_await Engine::WaitSeconds(1.0);
            continue;
        }
        // 3–4. Automatic taps use the multiplier but do not build the streak.
        if (uIAnimationAutoClicker) {
            uIAnimationAutoClicker->Setup(static_cast<float>(n));
        }
        const double interval = 1.0 / n;
        for (int i = 0; i < n; ++i) {
            Gain();
            co_await Engine::WaitSeconds(interval);
        }
    }
}

void ClickerController::OnEnabled() {
    // The routine ended with the object (or was stopped with the component): start it again.
    StartAutoClick();
}

void ClickerController::OnDisabled() {
    if (autoClickRoutine_ != 0) {
        StopRoutine(autoClickRoutine_);
        autoClickRoutine_ = 0;
    }
    // A block whose end will not come (the delayed call dies with the clicker) must not stay.
    onTutorial = false;
}

void ClickerController::OnDestroyed() {
    Engine::Ui::Tweens::KillTarget(this);
    Unbind();
    ManualSingletonMono::OnDestroyed();
}

}  // namespace Korvex
