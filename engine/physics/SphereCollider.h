#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// A sphere around the centre. Under a non-uniform scale the largest scale axis sizes it.
class SphereCollider final : public Collider {
  public:
    SphereCollider() = default;
    explicit SphereCollider(float radius) { SetRadius(radius); }

    float Radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius > 0.0f ? radius : 0.0f;
        ShapeChanged();
    }
    float WorldRadius() const;

    WorldShape ComputeWorldShape() const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace Engine
