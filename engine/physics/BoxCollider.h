#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// A box around the centre, turned with the object (an oriented box in the world) and sized by
// `Size()` times the object's world scale on each axis.
class BoxCollider final : public Collider {
  public:
    BoxCollider() = default;
    explicit BoxCollider(glm::vec3 size) { SetSize(size); }

    glm::vec3 Size() const { return size_; }
    void SetSize(glm::vec3 size) {
        size_ = glm::max(size, glm::vec3(0.0f));
        ShapeChanged();
    }

    WorldShape ComputeWorldShape() const override;

  private:
    glm::vec3 size_{1.0f};
};

}  // namespace Engine
