/*
 * Turns a camera's transform and lens settings into view and projection matrices, and maps points
 * between the world and a screen with them. Projection and picking both take their angle from
 * FieldOfViewFor, so a ray through a pixel matches what is drawn there. Cameras enter a shared
 * list when enabled and leave it when disabled or destroyed; Active and ForView search that list.
 */
#include "engine/media/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/StableMath.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

void Camera::SetFieldOfView(float degrees) {
    fieldOfView_ = std::clamp(degrees, 1.0f, 179.0f);
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
    near_ = std::max(nearClip, 1e-4f);
    // Uses near_ as just clamped, so it must come second: planes 5 and 2 become 5 and 5.001.
    far_ = std::max(farClip, near_ + 1e-3f);
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    const glm::mat4 world =
        glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(world);
}

float Camera::FieldOfViewFor(float aspect) const {
    // The negated test also turns away a NaN aspect.
    if (!(aspect > 0) || aspect >= keepsWidthBelow_) {
        return fieldOfView_;
    }
    // Half the width is tan(half angle) * aspect, held at its value for keepsWidthBelow_. With 60
    // degrees kept below 1.6, an aspect of 0.8 doubles the tangent from 0.577 to 1.155, giving
    // about 98 degrees.
    const float tanHalf =
        StableMath::Tan(glm::radians(fieldOfView_) * 0.5f) * keepsWidthBelow_ / aspect;
    return std::min(glm::degrees(2.0f * StableMath::Atan(tanHalf)), 179.0f);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    // Left-handed: view space looks along +z, as the transforms do.
    return glm::perspectiveLH_NO(glm::radians(FieldOfViewFor(aspect)), aspect > 0 ? aspect : 1.0f,
                                 near_, far_);
}

bool Camera::WorldToScreen(glm::vec3 world, glm::vec2 size, glm::vec3& out) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    // Past this test clip.w, which equals view.z here, is at least near_, so the division below
    // never meets zero.
    if (view.z < near_) {
        return false;
    }
    const glm::vec4 clip = ProjectionMatrix(size.x / size.y) * view;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    out = glm::vec3((ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y, view.z);
    return true;
}

void Camera::ScreenToRay(glm::vec2 pixel, glm::vec2 size, glm::vec3& origin,
                         glm::vec3& direction) const {
    const float aspect = size.x / size.y;
    const float tanHalf = StableMath::Tan(glm::radians(FieldOfViewFor(aspect)) * 0.5f);
    const float nx = (pixel.x / size.x) * 2.0f - 1.0f;
    const float ny = 1.0f - (pixel.y / size.y) * 2.0f;
    // A point on the plane one unit ahead; the centre pixel gives (0, 0, 1), straight forward.
    const glm::vec3 local(nx * tanHalf * aspect, ny * tanHalf, 1.0f);
    const Transform& t = GetTransform();
    origin = t.Position();
    direction = glm::normalize(t.Rotation() * local);
}

namespace {
// The enabled cameras, in the order they were enabled: a handful, so removal keeps the order.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera::~Camera() {
    std::erase(EnabledCameras(), this);
}

void Camera::OnEnabled() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisabled() {
    std::erase(EnabledCameras(), this);
}

Camera* Camera::Active(const World& world) {
    Camera* best = nullptr;
    for (Camera* c : EnabledCameras()) {
        // The strict comparison keeps the camera enabled first when priorities tie.
        if (&c->Object().GetWorld() == &world && c->IsActiveAndEnabled() &&
            c->TargetView().empty() && (!best || c->Priority() > best->Priority())) {
            best = c;
        }
    }
    return best;
}

Camera* Camera::ForView(const World& world, std::string_view name) {
    for (Camera* c : EnabledCameras()) {
        if (&c->Object().GetWorld() == &world && c->IsActiveAndEnabled() && !name.empty() &&
            c->TargetView() == name) {
            return c;
        }
    }
    return nullptr;
}

}  // namespace Engine
