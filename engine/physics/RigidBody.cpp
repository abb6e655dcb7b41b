/*
 * Passes a body's position and rotation straight through to its object's transform, so the body
 * keeps no pose of its own.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Transform.h"

namespace Engine {

glm::vec3 RigidBody::Position() const {
    return GetTransform().Position();
}

glm::quat RigidBody::Rotation() const {
    return GetTransform().Rotation();
}

void RigidBody::MovePosition(glm::vec3 position) {
    GetTransform().SetPosition(position);
}

void RigidBody::MoveRotation(glm::quat rotation) {
    GetTransform().SetRotation(rotation);
}

}  // namespace Engine
