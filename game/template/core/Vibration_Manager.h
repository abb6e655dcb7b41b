#pragma once
#include "engine/core/Component.h"
#include "engine/media/Haptics.h"

// The vibration switch of the settings: haptic pulses of the game go through here and play
// only while it is on. Stored as the vibration key (1 = on).
class Vibration_Manager : public Engine::Component {
  public:
    bool IsVibration = true;

    static inline Vibration_Manager* instance = nullptr;

    // The switch from the stored vibration state.
    void GetData();
    // A pulse through the haptics controller while vibration is on. The game gives a
    // LightImpact when the base takes damage and when a skill card is used.
    void Vibrate(Engine::HapticType haptic);
    // Sets and stores the switch; turning it on gives one Selection pulse as feedback.
    void SetVibration(bool on);

  protected:
    void OnCreate() override;
    void OnDestroyed() override;
};
