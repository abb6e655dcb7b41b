#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Transform.h"

namespace Engine {

WorldShape CapsuleCollider::ComputeWorldShape() const {
    const Transform& t = GetTransform();
    int axis = static_cast<int>(direction_);
    if (axis < 0 || axis > 2) {
        axis = 1;
    }
    const glm::vec3 scale = glm::abs(t.LossyScale());
    const float radial = glm::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = radius_ * radial;
    const float halfHeight = glm::max(0.5f * height_ * scale[axis], radius);
    glm::vec3 local(0.0f);
    local[axis] = 1.0f;
    const glm::vec3 along = t.Rotation() * local * (halfHeight - radius);
    const glm::vec3 centre = WorldCentre();
    return WorldShape::Capsule(centre - along, centre + along, radius);
}

}  // namespace Engine
