#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ActivityWatcher.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {

class World;

// An object of the scene: a name, an active flag, a layer, a tag, a transform, children (through
// the transform) and components. Made and destroyed through its World.
class SceneObject {
  public:
    SceneObject(World& world, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // Sets the layer of this object and all its descendants.
    void SetLayerRecursively(int layer);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    SceneObject* Parent() const;
    World& GetWorld() const { return world_; }
    bool IsDestroyed() const { return destroyPending_; }
    bool IsPrototype() const { return prototype_; }
    bool KeptAcrossLoads() const { return kept_; }
    const LifeToken& Life() const { return life_; }

    // A pooled object is reused: each time it is switched off (goes back to its pool) its
    // current life ends, with the lives of everything under it, and every Ref, handler, tween,
    // delayed call or routine bound to those lives reads as gone or stops. The objects
    // themselves, and Refs to their whole existence, stay.
    void SetPooled(bool pooled) { pooled_ = pooled; }
    bool IsPooled() const { return pooled_; }
    // The number of the life going on now: how many lives have ended (0 before the first
    // return to a pool).
    uint32_t CurrentLife() const { return life_->ended; }
    // Ends the current life of this object and of its descendants at once (a pool return does
    // this by itself).
    void EndLife();
    // The one watcher told of every change of this object's active state and of its
    // destruction (none to stop watching).
    void SetActivityWatcher(ActivityWatcher* watcher, int32_t slot = 0) {
        activityWatcher_ = watcher;
        activityWatcherSlot_ = slot;
    }

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        static_cast<Component&>(ref).kind_ = ComponentKind::Of<T>();
        Attach(std::move(component), Component::HooksOf<T>());
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (!c->destroyPending_) {
                if (auto* t = ComponentKind::As<T>(c.get(), c->kind_)) {
                    return t;
                }
            }
        }
        return nullptr;
    }

    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (!c->destroyPending_) {
                if (auto* t = ComponentKind::As<T>(c.get(), c->kind_)) {
                    out.push_back(t);
                }
            }
        }
    }

    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (Transform* child : transform_.Children()) {
            if (T* t = child->Object().GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        GetComponents(out);
        for (Transform* child : transform_.Children()) {
            child->Object().GetComponentsInChildren(out, includeInactive);
        }
    }

    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->Parent()) {
            if (T* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // The child with this name, if any (direct children only).
    SceneObject* FindChild(std::string_view name) const;
    // The first object of this name below this one, depth first, active or not.
    SceneObject* FindDescendant(std::string_view name) const;

  private:
    friend class World;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component, uint8_t hooks);
    void OnParentChanged();
    void UpdateHierarchyState();
    void NotifyActivityWatcher() {
        if (activityWatcher_) {
            activityWatcher_->OnActivityChanged(*this, activityWatcherSlot_);
        }
    }

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    LifeToken life_ = std::make_shared<LifeFlag>();
    ActivityWatcher* activityWatcher_ = nullptr;
    int32_t activityWatcherSlot_ = 0;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool prototype_ = false;
    bool kept_ = false;
    bool destroyedForGood_ = false;
    bool pooled_ = false;
};

}  // namespace Engine
