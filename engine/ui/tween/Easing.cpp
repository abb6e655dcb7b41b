/*
 * Maps a progress value to an eased one, with one switch case per curve. Progress is clamped to
 * 0..1 first, and the curves start at 0 and end at 1, apart from float rounding. The back, elastic
 * and spring curves leave that range in between, so callers must accept results below 0 or above
 * 1. Many out-curves are their in-curve turned around, 1 - in(1 - t), and the in-out ones join two
 * half-size pieces at 0.5.
 */
#include "engine/ui/tween/Easing.h"
#include "engine/core/StableMath.h"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
// The in-out curve halves its result, so it needs a larger factor to dip as far: both this and
// kBack reach about 0.1 below zero.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of the same steepness. The first rises from 0 to 1, and the others dip to 0.75,
// 0.9375 and 0.984375 before returning to 1. At t = 0.5 the second gives 0.015625 + 0.75 =
// 0.765625.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float Elastic(float t, float period) {
    // The in-curve: an oscillation growing towards the end.
    const float s = period / 4.0f;
    const float u = t - 1.0f;
    return -StableMath::Pow(2.0f, 10.0f * u) * StableMath::Sin((u - s) * 2.0f * kPi / period);
}

}  // namespace

float EaseValue(Easing easing, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (easing) {
        case Easing::Linear:
            return t;
        case Easing::InSine:
            return 1.0f - StableMath::Cos(t * kPi / 2.0f);
        case Easing::OutSine:
            return StableMath::Sin(t * kPi / 2.0f);
        case Easing::InOutSine:
            return -(StableMath::Cos(kPi * t) - 1.0f) / 2.0f;
        case Easing::InQuad:
            return t * t;
        case Easing::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Easing::InOutQuad:
            // The second half mirrors the first: 0.25 gives 0.125 and 0.75 gives 0.875. The higher
            // powers below use factors 4, 8 and 16 so that their halves also meet at 0.5.
            return t < 0.5f ? 2.0f * t * t : 1.0f - StableMath::Pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Easing::InCubic:
            return t * t * t;
        case Easing::OutCubic:
            return 1.0f - StableMath::Pow(1.0f - t, 3.0f);
        case Easing::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t
                            : 1.0f - StableMath::Pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Easing::InQuart:
            return t * t * t * t;
        case Easing::OutQuart:
            return 1.0f - StableMath::Pow(1.0f - t, 4.0f);
        case Easing::InOutQuart:
            return t < 0.5f ? 8.0f * t * t * t * t
                            : 1.0f - StableMath::Pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
        case Easing::InQuint:
            return t * t * t * t * t;
        case Easing::OutQuint:
            return 1.0f - StableMath::Pow(1.0f - t, 5.0f);
        case Easing::InOutQuint:
            return t < 0.5f ? 16.0f * t * t * t * t * t
                            : 1.0f - StableMath::Pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
        case Easing::InExpo:
            // The power alone would give 2^-10, about 0.001, at the start, so zero is returned
            // explicitly. OutExpo does the same at its end.
            return t == 0.0f ? 0.0f : StableMath::Pow(2.0f, 10.0f * t - 10.0f);
        case Easing::OutExpo:
            return t == 1.0f ? 1.0f : 1.0f - StableMath::Pow(2.0f, -10.0f * t);
        case Easing::InOutExpo:
            if (t == 0.0f || t == 1.0f) {
                return t;
            }
            return t < 0.5f ? StableMath::Pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - StableMath::Pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Easing::InCirc:
            // The clamp above keeps the square root's argument from going negative.
            return 1.0f - std::sqrt(1.0f - t * t);
        case Easing::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Easing::InOutCirc:
            return t < 0.5f
                       ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                       : (std::sqrt(1.0f - StableMath::Pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case Easing::InBack:
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Easing::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
        }
        case Easing::InOutBack:
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
            } else {
                // Runs from -1 to 0 over the second half, as u in the first half runs from 0 to 1.
                const float u = 2.0f * t - 2.0f;
                return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
            }
        case Easing::InElastic:
            if (t == 0.0f || t == 1.0f) {
                return t;
            }
            return Elastic(t, 0.3f);
        case Easing::OutElastic:
            if (t == 0.0f || t == 1.0f) {
                return t;
            }
            return 1.0f - Elastic(1.0f - t, 0.3f);
        case Easing::InOutElastic:
            if (t == 0.0f || t == 1.0f) {
                return t;
            }
            // Each half feeds the in-curve a progress of 0..1. At t = 0.5 the second branch gives
            // 1 - 1 / 2 = 0.5.
            return t < 0.5f ? Elastic(2.0f * t, 0.45f) / 2.0f
                            : 1.0f - Elastic(2.0f - 2.0f * t, 0.45f) / 2.0f;
        case Easing::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Easing::OutBounce:
            return OutBounce(t);
        case Easing::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
        // A sine that speeds up with t is faded out by a power of u and added to t, then scaled by
        // a factor that falls to 1. At t = 0.5 the result is already about 1.05; at t = 1 u is 0,
        // which leaves exactly t.
        case Easing::Spring: {
            const float u = 1.0f - t;
            return (StableMath::Sin(t * kPi * (0.2f + 2.5f * t * t * t)) *
                        StableMath::Pow(u, 2.2f) +
                    t) *
                   (1.0f + 1.2f * u);
        }
    }
    // A value without a case above falls back to linear.
    return t;
}

}  // namespace Engine::Ui
