#include "engine/core/StableRotation.h"

#include <limits>

#include "engine/core/StableMath.h"

namespace Engine {

glm::quat StableRotation::AngleAxis(float radians, glm::vec3 axis) {
    const float half = radians * 0.5f;
    return glm::quat(StableMath::Cos(half), axis * StableMath::Sin(half));
}

glm::quat StableRotation::Slerp(glm::quat from, glm::quat to, float t) {
    float cosine = glm::dot(from, to);
    if (cosine < 0.0f) {
        // q and -q are the same rotation: go the short way.
        to = -to;
        cosine = -cosine;
    }
    if (cosine > 1.0f - std::numeric_limits<float>::epsilon()) {
        // Nearly equal: the sine below would be nothing; a straight mix is as good.
        return glm::quat(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                         from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t);
    }
    const float angle = StableMath::Acos(cosine);
    return (StableMath::Sin((1.0f - t) * angle) * from + StableMath::Sin(t * angle) * to) /
           StableMath::Sin(angle);
}

}  // namespace Engine
