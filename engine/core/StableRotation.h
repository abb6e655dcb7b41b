#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// The rotations the simulation builds from angles, on StableMath rather than the C library's
// sin, cos and acos (which glm's angleAxis and slerp call), so that they come out alike on
// every build.
class StableRotation {
  public:
    // A turn of `radians` about the unit `axis`.
    static glm::quat AngleAxis(float radians, glm::vec3 axis);
    // From `from` (t = 0) to `to` (t = 1) the short way round, at an even angular speed.
    static glm::quat Slerp(glm::quat from, glm::quat to, float t);
};

}  // namespace Engine
