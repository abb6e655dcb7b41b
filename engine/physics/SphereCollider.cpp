#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

namespace Engine {

float SphereCollider::WorldRadius() const {
    const glm::vec3 s = glm::abs(GetTransform().LossyScale());
    return radius_ * glm::max(s.x, glm::max(s.y, s.z));
}

WorldShape SphereCollider::ComputeWorldShape() const {
    return WorldShape::Sphere(WorldCentre(), WorldRadius());
}

}  // namespace Engine
