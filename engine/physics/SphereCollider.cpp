/*
 * Turns the collider's pose and radius into a world-space sphere, sized by the scale axis with the
 * greatest absolute value: scale (1, -3, 2) triples the radius.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

namespace Engine {

namespace {
float LargestScale(glm::vec3 scale) {
    const glm::vec3 s = glm::abs(scale);
    return glm::max(s.x, glm::max(s.y, s.z));
}
}  // namespace

float SphereCollider::WorldRadius() const {
    return radius_ * LargestScale(GetTransform().LossyScale());
}

WorldShape SphereCollider::ComputeWorldShape() const {
    const Pose pose = WorldPose();
    return WorldShape::Sphere(pose.centre, radius_ * LargestScale(pose.scale));
}

}  // namespace Engine
