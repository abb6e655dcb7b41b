#pragma once
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/WorldShape.h"

namespace Engine {

class PhysicsWorld;

// Base of the shapes that take part in contacts and queries. A collider joins its world's
// physics when it becomes active and enabled, and leaves it when it is disabled, its object is
// deactivated, or it is destroyed. It uses its object's layer and tag, and takes its pose from
// the object's transform: the centre is an offset in the object's local space, and the size is
// scaled by the transform's world scale.
//
// A contact needs at least one trigger among the two colliders; the components on both objects
// then get their enter hook when the shapes start to overlap and their leave hook when they
// stop (see PhysicsWorld for the exact timing).
class Collider : public Component {
  public:
    ~Collider() override;

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger) { trigger_ = trigger; }
    glm::vec3 Centre() const { return centre_; }
    void SetCentre(glm::vec3 centre) {
        centre_ = centre;
        ShapeChanged();
    }
    // The object's layer.
    int Layer() const;

    // The shape placed in the world by the object's transform as it is now.
    virtual WorldShape ComputeWorldShape() const = 0;
    Aabb WorldBounds() const { return ComputeWorldShape().Bounds(); }
    // Whether the physics currently counts this collider (active, enabled, a physics world).
    bool IsRegistered() const { return slot_ >= 0; }

    // The behaviour this collider stands for (an enemy's body, a hero's sensor), so that a
    // contact or a query reaches it without a search of the object; it stays across the
    // object's pooled lives and reads as none once the behaviour is destroyed.
    void SetOwner(Component& owner) { owner_ = &owner; }
    Component* Owner() const { return owner_.Get(); }
    // The owner as a T; without an owner, the first T on the collider's object.
    template <class T>
    T* OwnerAs() const {
        if (Component* owner = owner_.Get()) {
            return owner->IsDestroyed() ? nullptr : ComponentKind::As<T>(owner, owner->Kind());
        }
        return Object().GetComponent<T>();
    }

  protected:
    // A setter of the shape's own size or offset: the physics reads the shape again.
    void ShapeChanged() { ++shapeVersion_; }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // Where the collider sits in the world: its centre offset placed by the transform, the
    // transform's world rotation and its world scale.
    struct Pose {
        glm::vec3 centre;
        glm::quat rotation;
        glm::vec3 scale;
    };
    Pose WorldPose() const;

  private:
    friend class PhysicsWorld;
    PhysicsWorld* physics_ = nullptr;  // set from the first registration until it is forgotten
    int32_t slot_ = -1;
    Ref<Component> owner_;
    uint32_t shapeVersion_ = 0;
    glm::vec3 centre_{0.0f};
    bool trigger_ = false;
};

}  // namespace Engine
