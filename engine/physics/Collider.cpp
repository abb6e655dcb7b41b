#include "engine/physics/Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

Collider::~Collider() {
    // Normally forgotten when destroyed; this covers a collider torn down without its hooks.
    if (physics_) {
        physics_->Forget(*this, false);
    }
}

int Collider::Layer() const {
    return Object().Layer();
}

void Collider::OnEnabled() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(Object().GetWorld())) {
        physics->Register(*this);
    }
}

void Collider::OnDisabled() {
    if (physics_) {
        physics_->Unregister(*this);
    }
}

void Collider::OnDestroyed() {
    if (physics_) {
        physics_->Forget(*this, true);
    }
}

Collider::Pose Collider::WorldPose() const {
    const Transform& t = GetTransform();
    if (!t.Parent()) {
        // Most colliders sit on root objects: skip building matrices.
        const glm::quat rotation = t.LocalRotation();
        const glm::vec3 scale = t.LocalScale();
        return {t.LocalPosition() + rotation * (scale * centre_), rotation, scale};
    }
    return {t.TransformPoint(centre_), t.Rotation(), t.LossyScale()};
}

}  // namespace Engine
