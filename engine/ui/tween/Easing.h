#pragma once
#include <cstdint>

namespace Engine::Ui {

// The curves a UI tween can follow: each maps progress 0..1 to 0 at the start and 1 at the end
// (back, elastic and spring overshoot on the way).
enum class Easing : int32_t {
    Linear = 0,
    InSine = 1,
    OutSine = 2,
    InOutSine = 3,
    InQuad = 4,
    OutQuad = 5,
    InOutQuad = 6,
    InCubic = 7,
    OutCubic = 8,
    InOutCubic = 9,
    InQuart = 10,
    OutQuart = 11,
    InOutQuart = 12,
    InQuint = 13,
    OutQuint = 14,
    InOutQuint = 15,
    InExpo = 16,
    OutExpo = 17,
    InOutExpo = 18,
    InCirc = 19,
    OutCirc = 20,
    InOutCirc = 21,
    InBack = 22,
    OutBack = 23,
    InOutBack = 24,
    InElastic = 25,
    OutElastic = 26,
    InOutElastic = 27,
    InBounce = 28,
    OutBounce = 29,
    InOutBounce = 30,
    // The end screens' settle: (sin(t·π·(0.2 + 2.5t³))·(1 − t)^2.2 + t)·(1 + 1.2(1 − t)),
    // overshooting and coming to rest at exactly 1.
    Spring = 31,
};

// The eased value of `t`, which is clamped to 0..1 first.
float EaseValue(Easing easing, float t);

}  // namespace Engine::Ui
