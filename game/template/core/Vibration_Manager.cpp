/*
 * Holds the vibration switch in memory, loads and stores it through PlayerPrefsManager, and lets
 * pulses through to the haptics controller only while it is on.
 */
#include "game/template/core/Vibration_Manager.h"

#include "engine/core/ProcessReset.h"
#include "game/gameplay/common/HapticFeedbackController.h"
#include "game/template/core/PlayerPrefsManager.h"

using Korvex::HapticFeedbackController;
using UISystems::PlayerPrefsManager;

void Vibration_Manager::OnCreate() {
    // The first one created stays the instance; a later one does not replace it.
    if (!instance) {
        instance = this;
    }
}

void Vibration_Manager::OnDestroyed() {
    // Only the registered object clears the pointer, so destroying a duplicate leaves it in place.
    if (instance == this) {
        instance = nullptr;
    }
}

void Vibration_Manager::GetData() {
    // A stored value other than 1 reads as off.
    IsVibration = PlayerPrefsManager::GetVibrationState() == 1;
}

void Vibration_Manager::Vibrate(Engine::HapticType haptic) {
    if (IsVibration) {
        HapticFeedbackController::TriggerHaptics(haptic, false);
    }
}

void Vibration_Manager::SetVibration(bool on) {
    IsVibration = on;
    PlayerPrefsManager::SetVibrationState(on ? 1 : 0);
    if (on) {
        HapticFeedbackController::TriggerHaptics(Engine::HapticType::Selection, false);
    }
}

namespace {

// A fresh process's state, for tests (see Engine::ProcessReset).
const Engine::ProcessReset kReset("Vibration_Manager", Engine::ProcessReset::Stage::Users,
                                  [] { Vibration_Manager::instance = nullptr; });

}  // namespace
