#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace Engine {

// A body moved by game code. The physics has no forces: whatever the flags say, a body stays
// where it is put and gravity never pulls it; the flags are kept so that set-up code can state
// what it expects (kinematic, no gravity) and read it back.
class RigidBody final : public Component {
  public:
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic) { kinematic_ = kinematic; }
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity) { useGravity_ = useGravity; }

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    // Puts the body (its object) at a world position or rotation; colliders follow at the next
    // contact pass.
    void MovePosition(glm::vec3 position);
    void MoveRotation(glm::quat rotation);

  private:
    bool kinematic_ = true;
    bool useGravity_ = false;
};

}  // namespace Engine
