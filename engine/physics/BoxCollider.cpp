#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace Engine {

WorldShape BoxCollider::ComputeWorldShape() const {
    const Transform& t = GetTransform();
    const glm::vec3 half = 0.5f * size_ * glm::abs(t.LossyScale());
    return WorldShape::Box(WorldCentre(), glm::mat3_cast(t.Rotation()), half);
}

}  // namespace Engine
