#pragma once
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include "engine/core/StableMath.h"

namespace Korvex::DGTween {

// start + (result - start) * t, unclamped, for the value types that tweens animate.
template <class T>
T LerpUnclamped(const T& start, const T& result, float t) {
    return start + (result - start) * t;
}

// Rotations turn at an even rate along the shorter way round; t outside 0..1 carries on past
// either end, as overshooting eases expect.
inline glm::quat LerpUnclamped(const glm::quat& start, const glm::quat& result, float t) {
    float cosine = glm::dot(start, result);
    const glm::quat end = cosine < 0 ? -result : result;
    cosine = cosine < 0 ? -cosine : cosine;
    if (cosine > 0.9999f) {
        // Nearly the same rotation: a straight blend is as good and cannot divide by zero.
        const glm::quat q = start + (end - start) * t;
        const float length = glm::length(q);
        return length > 1e-6f ? q / length : end;
    }
    const float angle = Engine::StableMath::Acos(cosine);
    const float sine = Engine::StableMath::Sin(angle);
    return (start * Engine::StableMath::Sin((1.0f - t) * angle) +
            end * Engine::StableMath::Sin(t * angle)) /
           sine;
}

}  // namespace Korvex::DGTween
