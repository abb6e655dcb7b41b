#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/media/Haptics.h"

namespace Korvex {

// Gives haptic pulses through the haptics library, at most one every 0.3 s of game time: a
// pulse asked for sooner is dropped unless forced. Off unless the stored "HapticsEnabled" is 1.
class HapticFeedbackController : public Engine::Component {
  public:
    static constexpr float kMinDelay = 0.3f;  // seconds between pulses
    static constexpr const char* kEnabledKey = "HapticsEnabled";

    // Seconds until the next pulse may play (counts down each frame; 0 or less: it may).
    float _hapticTimer = 0;
    bool _currentlyActive = false;
    bool _hapticsPaused = false;

    static inline HapticFeedbackController* _instance = nullptr;
    static inline Engine::Event<bool> OnHapticsEnabledChanged;

    // Nothing without a controller, while paused or when not active.
    static void TriggerHaptics(Engine::HapticType type, bool force);

  protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroyed() override;
};

}  // namespace Korvex
