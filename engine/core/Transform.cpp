/*
 * Holds position, rotation and scale relative to the parent and derives the world values from them
 * on demand. A change to the local values or the parent goes through Changed, which marks the
 * whole subtree stale; the next reader that needs a cached value rebuilds it from the parent's.
 * World setters convert into the parent's space and store a local value, so the local values
 * remain the only source.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/StableMath.h"
#include "engine/core/StableRotation.h"

namespace Engine {

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) {
        return;
    }
    // Read while the old parent is still linked; after the relink these would give the pose under
    // the new one.
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    const glm::vec3 worldScale = LossyScale();
    if (parent_) {
        std::erase(parent_->children_, this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    Changed();
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 ps = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
        // Divides out the new parent's scale per axis: a world scale of 6 under a parent of 2 is
        // stored as 3. An axis the parent flattens to 0 cannot be recovered and gets 0.
        localScale_ =
            glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                      ps.z != 0 ? worldScale.z / ps.z : 0);
        Changed();
    }
    // Comes last so that the components' hooks find the final links and pose.
    owner_.OnParentChanged();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

namespace {
// Tells every change apart, across all transforms, so that a kept version is never reused.
uint64_t nextVersion = 0;
}  // namespace

void Transform::Changed() {
    // A transform whose values are out of date has every descendant out of date too, but the
    // versions still move: a reader compares them, not the flags.
    version_ = ++nextVersion;
    dirty_ = true;
    inverseDirty_ = true;
    for (Transform* child : children_) {
        child->Changed();
    }
}

// Rotation() and LossyScale() refresh a stale parent first, so the rebuild climbs the chain as far
// as needed. inverseDirty_ stays set, leaving the costlier inverse to WorldToLocal.
void Transform::Refresh() const {
    // The same products, in the same order, as building the chain from the root each time.
    if (parent_) {
        world_ = parent_->LocalToWorld() * LocalMatrix();
        rotation_ = glm::normalize(parent_->Rotation() * localRotation_);
        lossyScale_ = parent_->LossyScale() * localScale_;
    } else {
        world_ = LocalMatrix();
        rotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    dirty_ = false;
}

const glm::mat4& Transform::WorldToLocal() const {
    // Both flags count: a refresh for some other reader clears dirty_ while the inverse is still
    // the old one.
    if (dirty_ || inverseDirty_) {
        inverse_ = glm::inverse(LocalToWorld());
        inverseDirty_ = false;
    }
    return inverse_;
}

glm::vec3 Transform::Position() const {
    return parent_ ? glm::vec3(parent_->LocalToWorld() * glm::vec4(localPosition_, 1.0f))
                   : localPosition_;
}

void Transform::SetPosition(glm::vec3 world) {
    // With the parent unrotated at (10, 0, 0) and scaled by 2, world (14, 0, 0) is stored as local
    // (2, 0, 0).
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

glm::quat Transform::Rotation() const {
    if (!parent_) {
        return localRotation_;
    }
    if (dirty_) {
        Refresh();
    }
    return rotation_;
}

void Transform::SetRotation(glm::quat world) {
    world = glm::normalize(world);
    const glm::quat local =
        parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * world) : world;
    // Setting the same rotation again leaves the subtree's caches and versions untouched.
    if (local != localRotation_) {
        localRotation_ = local;
        Changed();
    }
}

glm::vec3 Transform::LossyScale() const {
    if (!parent_) {
        return localScale_;
    }
    if (dirty_) {
        Refresh();
    }
    return lossyScale_;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

// Builds a right-handed basis with +Z along `direction`; `up` only settles the roll and need not
// be perpendicular. A direction shorter than about 1e-6 gives the identity.
glm::quat Transform::LookRotation(glm::vec3 direction, glm::vec3 up) {
    if (glm::dot(direction, direction) < 1e-12f) {
        return glm::quat(1, 0, 0, 0);
    }
    const glm::vec3 z = glm::normalize(direction);
    glm::vec3 x = glm::cross(up, z);
    // Tested before the normalize below, which would turn a zero vector into NaN.
    if (glm::dot(x, x) < 1e-12f) {
        // Looking straight along `up`: any right axis will do.
        x = glm::cross(glm::vec3(0, 0, 1), z);
        // Still zero when `direction` itself runs along Z; the X axis is then perpendicular to it.
        if (glm::dot(x, x) < 1e-12f) {
            x = glm::vec3(1, 0, 0);
        }
    }
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
    // A target at this very position resets the world rotation to the identity, as LookRotation
    // does for a zero direction.
    SetRotation(LookRotation(target - Position(), worldUp));
}

glm::quat Transform::Euler(glm::vec3 degrees) {
    // Applied z, then x, then y: yaw last, as the lane's cameras and heroes expect.
    const glm::vec3 r = glm::radians(degrees);
    return StableRotation::AngleAxis(r.y, glm::vec3(0, 1, 0)) *
           StableRotation::AngleAxis(r.x, glm::vec3(1, 0, 0)) *
           StableRotation::AngleAxis(r.z, glm::vec3(0, 0, 1));
}

namespace {
// The angles rebuild the same rotation but need not be the ones it was made from, since x comes
// from an arcsine within 90 degrees of zero: (120, 0, 0) reads back as about (60, 180, 180).
glm::vec3 ToEuler(glm::quat q) {
    // Inverse of Euler() above (y * x * z order).
    const glm::mat3 m = glm::mat3_cast(q);
    // Rounding can push the sine just past 1, for which Asin returns NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = StableMath::Asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = StableMath::Atan2(m[2][0], m[2][2]);
        z = StableMath::Atan2(m[0][1], m[1][1]);
    } else {
        // Near x = ±90 degrees y and z turn about the same axis, so y takes the whole turn: (90,
        // 50, 20) reads back as about (90, 30, 0).
        y = StableMath::Atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        if (d[i] < 0) {
            d[i] += 360.0f;
        }
    }
    return d;
}
}  // namespace

glm::vec3 Transform::LocalEulerAngles() const {
    return ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    localRotation_ = Euler(degrees);
    // Unlike SetRotation, this marks the subtree stale even when the angles are the same.
    Changed();
}
glm::vec3 Transform::EulerAngles() const {
    return ToEuler(Rotation());
}
void Transform::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(Euler(degrees));
}

}  // namespace Engine
