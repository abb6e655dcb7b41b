/*
 * Places the box by its world pose; absolute scale keeps half extents non-negative when an axis is
 * mirrored.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace Engine {

WorldShape BoxCollider::ComputeWorldShape() const {
    const Pose pose = WorldPose();
    const glm::vec3 half = 0.5f * size_ * glm::abs(pose.scale);
    return WorldShape::Box(pose.centre, glm::mat3_cast(pose.rotation), half);
}

}  // namespace Engine
