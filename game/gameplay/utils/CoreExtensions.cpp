/*
 * Puts a transform back to a neutral pose, relative to its parent or in the world.
 */
#include "game/gameplay/utils/CoreExtensions.h"

#include "engine/core/Transform.h"

namespace Korvex {

void CoreExtensions::ResetLocal(Engine::Transform& transform) {
    transform.SetLocalPosition(glm::vec3(0.0f));
    // The constructor takes w first, so this is the identity rotation.
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform.SetLocalScale(glm::vec3(1.0f));
}

void CoreExtensions::ResetGlobal(Engine::Transform& transform) {
    transform.SetPosition(glm::vec3(0.0f));
    transform.SetRotation(glm::quat(1, 0, 0, 0));
    // Scale is reset locally even here, so a scaled parent still affects the final size.
    transform.SetLocalScale(glm::vec3(1.0f));
}

}  // namespace Korvex
