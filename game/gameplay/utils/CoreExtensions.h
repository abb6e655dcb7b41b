#pragma once
#include <glm/glm.hpp>

namespace Engine {
class Transform;
}

namespace Korvex {

// Transform and vector shorthands the gameplay code leans on.
struct CoreExtensions {
    // Local position zero, local rotation none, local scale one.
    static void ResetLocal(Engine::Transform& transform);
    // World position zero, world rotation none, local scale one.
    static void ResetGlobal(Engine::Transform& transform);
    static glm::vec3 SetY(glm::vec3 vector, float y) { return {vector.x, y, vector.z}; }
    static glm::vec3 AddToZ(glm::vec3 vector, float dz) {
        return {vector.x, vector.y, vector.z + dz};
    }
    static glm::vec3 ToVector3(glm::vec2 vector) { return {vector.x, vector.y, 0.0f}; }
};

}  // namespace Korvex
