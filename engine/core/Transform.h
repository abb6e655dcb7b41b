#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class SceneObject;

// Position, rotation and scale of a scene object, relative to its parent. The axes: x right,
// y up, z forward (the lane runs along z).
class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return owner_; }
    Transform* Parent() const { return parent_; }
    // Re-parents; with keepWorld the world position, rotation and scale stay as they are.
    void SetParent(Transform* parent, bool keepWorld = true);
    size_t ChildCount() const { return children_.size(); }
    Transform* Child(size_t index) const { return children_[index]; }
    const std::vector<Transform*>& Children() const { return children_; }
    bool IsChildOf(const Transform& ancestor) const;

    glm::vec3 LocalPosition() const { return localPosition_; }
    // A setter that leaves the value as it was changes nothing (readers keep what they have).
    void SetLocalPosition(glm::vec3 p) {
        if (p != localPosition_) {
            localPosition_ = p;
            Changed();
        }
    }
    glm::quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat r) {
        r = glm::normalize(r);
        if (r != localRotation_) {
            localRotation_ = r;
            Changed();
        }
    }
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 s) {
        if (s != localScale_) {
            localScale_ = s;
            Changed();
        }
    }
    glm::vec3 LocalEulerAngles() const;  // degrees
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 world);
    glm::quat Rotation() const;
    void SetRotation(glm::quat world);
    glm::vec3 EulerAngles() const;  // degrees
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    // Turns so that Forward() points at `target` (a world point).
    void LookAt(glm::vec3 target, glm::vec3 worldUp = glm::vec3(0, 1, 0));
    void Translate(glm::vec3 worldDelta) { SetPosition(Position() + worldDelta); }

    glm::mat4 LocalMatrix() const;
    // Kept from the last time it was asked for until this transform or one above it changes.
    const glm::mat4& LocalToWorld() const {
        if (dirty_) {
            Refresh();
        }
        return world_;
    }
    // Changes whenever this transform's place in the world may have changed (its own values,
    // an ancestor's, or its parent): a reader that kept an earlier value can skip its work.
    uint64_t Version() const { return version_; }
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;

    // A rotation whose forward is `direction` (falls back to none for a zero direction).
    static glm::quat LookRotation(glm::vec3 direction, glm::vec3 up = glm::vec3(0, 1, 0));
    static glm::quat Euler(glm::vec3 degrees);

  private:
    friend class SceneObject;
    // This transform and everything under it moved: their kept world values are out of date.
    void Changed();
    void Refresh() const;
    const glm::mat4& WorldToLocal() const;

    SceneObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    // World values kept between changes (see LocalToWorld).
    mutable glm::mat4 world_{1.0f};
    mutable glm::mat4 inverse_{1.0f};
    mutable glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 lossyScale_{1.0f};
    uint64_t version_ = 0;
    mutable bool dirty_ = true;
    mutable bool inverseDirty_ = true;
};

}  // namespace Engine
