/*
 * Turns the capsule into a world segment and radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Transform.h"

namespace Engine {

WorldShape CapsuleCollider::ComputeWorldShape() const {
    const Pose pose = WorldPose();
    int axis = static_cast<int>(direction_);
    if (axis < 0 || axis > 2) {
        axis = 1;
    }
    const glm::vec3 scale = glm::abs(pose.scale);
    const float radial = glm::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = radius_ * radial;
    // Never below the radius, so a short capsule becomes a sphere. Height 2 and radius 0.5 at unit
    // scale put the segment ends 0.5 from the centre.
    const float halfHeight = glm::max(0.5f * height_ * scale[axis], radius);
    glm::vec3 local(0.0f);
    local[axis] = 1.0f;
    const glm::vec3 along = pose.rotation * local * (halfHeight - radius);
    return WorldShape::Capsule(pose.centre - along, pose.centre + along, radius);
}

}  // namespace Engine
