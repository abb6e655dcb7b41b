#pragma once
#include <cstdint>

#include "engine/physics/Collider.h"

namespace Engine {

// A capsule around the centre: a cylinder with a half-sphere at each end, `Height()` long in
// all (never shorter than its diameter), lying along one of the object's local axes. The scale
// along that axis stretches the height; the larger of the two other scales widens the radius.
class CapsuleCollider final : public Collider {
  public:
    enum class Axis : int32_t { X = 0, Y = 1, Z = 2 };

    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, Axis direction = Axis::Y) : direction_(direction) {
        SetRadius(radius);
        SetHeight(height);
    }

    float Radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius > 0.0f ? radius : 0.0f;
        ShapeChanged();
    }
    float Height() const { return height_; }
    void SetHeight(float height) {
        height_ = height > 0.0f ? height : 0.0f;
        ShapeChanged();
    }
    Axis Direction() const { return direction_; }
    void SetDirection(Axis direction) {
        direction_ = direction;
        ShapeChanged();
    }

    WorldShape ComputeWorldShape() const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

}  // namespace Engine
