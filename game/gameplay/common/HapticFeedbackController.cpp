#include "game/gameplay/common/HapticFeedbackController.h"

#include "engine/core/Clock.h"
#include "engine/core/ProcessReset.h"
#include "engine/io/Prefs.h"

namespace Korvex {

void HapticFeedbackController::OnCreate() {
    // The first live controller keeps serving: a copy on a duplicate global object is removed
    // with it at the end of the frame, and would leave none.
    if (!_instance) {
        _instance = this;
    }
    _currentlyActive = Engine::Prefs::GetInt(kEnabledKey, 1) == 1;
}

void HapticFeedbackController::OnDestroyed() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void HapticFeedbackController::OnFrame() {
    _hapticTimer -= Engine::Clock::DeltaTime();
}

void HapticFeedbackController::TriggerHaptics(Engine::HapticType type, bool force) {
    HapticFeedbackController* controller = _instance;
    if (!controller || controller->_hapticsPaused || !controller->_currentlyActive) {
        return;
    }
    if (controller->_hapticTimer <= 0 || force) {
        Engine::Haptics::Play(type);
        controller->_hapticTimer = kMinDelay;
    }
}

namespace {

// A fresh process's state, for tests (see Engine::ProcessReset).
const Engine::ProcessReset kReset("HapticFeedbackController", Engine::ProcessReset::Stage::Users,
                                  [] {
                                      HapticFeedbackController::_instance = nullptr;
                                      HapticFeedbackController::OnHapticsEnabledChanged.Clear();
                                  });

}  // namespace

}  // namespace Korvex
