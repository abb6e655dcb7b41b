/*
 * Carries the options of one pool request as plain values, most of them paired with a flag that
 * says whether to apply them. The flags start false, so a placement that was never set can be told
 * from one set to its default, such as position zero. Setters only record; nothing reaches a copy
 * until the pool reads the request. World and local variants are stored side by side, and setting
 * one does not clear the other.
 */
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Korvex {

// One request for a pooled copy: its active state after set-up, how a busy copy is told apart,
// and the placement to apply. Each setter stores its value, marks it to be applied and returns
// the same request, so calls chain:
//   pool.GetPooledObject(PooledObjectSettings().SetPosition(muzzle).SetEulerRotation(angles));
class PooledObjectSettings {
  public:
    // Explicit, so that a bare bool is not silently turned into a request where one is expected.
    // The second argument picks the busy test: a copy switched on under an inactive parent is busy
    // by its own flag but free by the hierarchy test.
    explicit PooledObjectSettings(bool activate = true, bool useActiveOnHierarchy = false)
        : activate(activate), useActiveOnHierarchy(useActiveOnHierarchy) {}

    bool Activate() const { return activate; }
    bool UseActiveOnHierarchy() const { return useActiveOnHierarchy; }
    // Returns zero when no position was set, so read it together with ApplyPosition(). The other
    // placement getters follow the same rule with their own defaults.
    glm::vec3 Position() const { return position; }
    bool ApplyPosition() const { return applyPosition; }
    glm::vec3 LocalPosition() const { return localPosition; }
    bool ApplyLocalPosition() const { return applyLocalPosition; }
    glm::vec3 EulerRotation() const { return eulerRotation; }
    bool ApplyEulerRotation() const { return applyEulerRotation; }
    glm::vec3 LocalEulerRotation() const { return localEulerRotation; }
    bool ApplyLocalEulerRotation() const { return applyLocalEulerRotation; }
    glm::quat Rotation() const { return rotation; }
    bool ApplyRotation() const { return applyRotation; }
    glm::quat LocalRotation() const { return localRotation; }
    bool ApplyLocalRotation() const { return applyLocalRotation; }
    glm::vec3 LocalScale() const { return localScale; }
    bool ApplyLocalScale() const { return applyLocalScale; }
    // None with ApplyParrent() set means: move the copy to the scene root.
    Engine::Transform* Parrent() const { return parrent ? &parrent->GetTransform() : nullptr; }
    bool ApplyParrent() const { return applyParrent; }

    // Has no apply flag, because each request carries an active state, true unless told otherwise.
    PooledObjectSettings& SetActivate(bool value) {
        activate = value;
        return *this;
    }
    // The returned reference is to this same object. On a temporary it is valid to the end of the
    // full expression, long enough to pass a chain straight into a call but not to keep the
    // reference.
    PooledObjectSettings& SetPosition(glm::vec3 value) {
        position = value;
        applyPosition = true;
        return *this;
    }
    PooledObjectSettings& SetLocalPosition(glm::vec3 value) {
        localPosition = value;
        applyLocalPosition = true;
        return *this;
    }
    // World Euler angles in degrees.
    PooledObjectSettings& SetEulerRotation(glm::vec3 value) {
        eulerRotation = value;
        applyEulerRotation = true;
        return *this;
    }
    PooledObjectSettings& SetLocalEulerRotation(glm::vec3 value) {
        localEulerRotation = value;
        applyLocalEulerRotation = true;
        return *this;
    }
    // Kept apart from the Euler angles: no conversion happens here, and setting both leaves both
    // flags on.
    PooledObjectSettings& SetRotation(glm::quat value) {
        rotation = value;
        applyRotation = true;
        return *this;
    }
    PooledObjectSettings& SetLocalRotation(glm::quat value) {
        localRotation = value;
        applyLocalRotation = true;
        return *this;
    }
    PooledObjectSettings& SetLocalScale(glm::vec3 value) {
        localScale = value;
        applyLocalScale = true;
        return *this;
    }
    // Uniform scale: 2 becomes (2, 2, 2). It goes through the vector overload, which also sets the
    // flag.
    PooledObjectSettings& SetLocalScale(float value) { return SetLocalScale(glm::vec3(value)); }
    PooledObjectSettings& SetParrent(Engine::Transform* value) {
        // Holds a Ref to the parent's object instead of a raw Transform pointer, so a parent
        // destroyed before the request is used reads as none. The flag is set for null too, since
        // null is a real choice here.
        parrent = value ? &value->Object() : nullptr;
        applyParrent = true;
        return *this;
    }

  private:
    bool activate;
    bool useActiveOnHierarchy;
    glm::vec3 position{0.0f};
    bool applyPosition = false;
    glm::vec3 localPosition{0.0f};
    bool applyLocalPosition = false;
    glm::vec3 eulerRotation{0.0f};
    bool applyEulerRotation = false;
    glm::vec3 localEulerRotation{0.0f};
    bool applyLocalEulerRotation = false;
    // The glm constructor takes w first, so this is the identity rotation.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool applyRotation = false;
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool applyLocalRotation = false;
    glm::vec3 localScale{1.0f};
    bool applyLocalScale = false;
    Engine::Ref<Engine::SceneObject> parrent;
    bool applyParrent = false;
};

}  // namespace Korvex
