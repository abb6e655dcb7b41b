#pragma once
#include <string>
#include <string_view>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace Engine {

class World;

// A perspective view from its object's position along its forward axis (+z local, with +y up
// and +x right). The backend draws the world through the active camera.
class Camera : public Component {
  public:
    // Vertical field of view in degrees.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    // On a view narrower than `aspect` (width / height) the view keeps the width it has at
    // `aspect` and sees more above and below, instead of losing the sides. 0 (the default):
    // the vertical field of view always holds.
    float KeepsWidthBelow() const { return keepsWidthBelow_; }
    void SetKeepsWidthBelow(float aspect) { keepsWidthBelow_ = aspect > 0 ? aspect : 0.0f; }
    // The vertical field of view in degrees used for a view of that aspect.
    float FieldOfViewFor(float aspect) const;
    float NearClip() const { return near_; }
    float FarClip() const { return far_; }
    // Keeps 0 < near < far.
    void SetClipPlanes(float nearClip, float farClip);
    glm::vec4 ClearColor() const { return clearColor_; }
    void SetClearColor(glm::vec4 color) { clearColor_ = color; }
    // Among several active cameras the one with the highest priority draws.
    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    // Objects on the layers of this mask are drawn (LayerTable masks); all by default.
    int CullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1; }
    // A camera with a view name draws only into the raw images that show that view (a hero
    // turning in a menu), never the main picture.
    const std::string& TargetView() const { return targetView_; }
    void SetTargetView(std::string view) { targetView_ = std::move(view); }

    // World to view space (x right, y up, z the distance ahead); scale is ignored.
    glm::mat4 ViewMatrix() const;
    // View space to clip space for a width / height ratio.
    glm::mat4 ProjectionMatrix(float aspect) const;

    // Where a world point lands in a screen of `size` pixels: x from the left, y from the top,
    // z the distance ahead of the camera. False when the point is not ahead of the near plane.
    bool WorldToScreen(glm::vec3 world, glm::vec2 size, glm::vec3& out) const;
    // The ray from the camera through a screen pixel (direction normalised).
    void ScreenToRay(glm::vec2 pixel, glm::vec2 size, glm::vec3& origin,
                     glm::vec3& direction) const;

    // The active and enabled camera of highest priority (the first one found on a tie) among
    // those without a view name.
    static Camera* Active(const World& world);
    // The active and enabled camera that draws the view `name`.
    static Camera* ForView(const World& world, std::string_view name);

  protected:
    void OnEnabled() override;
    void OnDisabled() override;

  public:
    ~Camera() override;

  private:
    float fieldOfView_ = 60.0f;
    float keepsWidthBelow_ = 0.0f;
    float near_ = 0.3f;
    float far_ = 200.0f;
    glm::vec4 clearColor_{0.19f, 0.3f, 0.47f, 1.0f};
    int priority_ = 0;
    int cullingMask_ = -1;
    std::string targetView_;
};

}  // namespace Engine
