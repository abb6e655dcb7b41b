/*
 * Keeps an object's cached active state, components and pooled lives in step with the transform
 * tree. Switching an object on or off and moving it to another parent both lead to
 * UpdateHierarchyState, which derives the state from the parent's and hands a change down to
 * components and children.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/World.h"

namespace Engine {

SceneObject::SceneObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
    life_->alive = false;
    NotifyActivityWatcher();
    // components_ is freed after this body, so each component is marked dead before the first
    // one's destructor runs.
    for (auto& c : components_) {
        c->life_->alive = false;
    }
}

SceneObject* SceneObject::Parent() const {
    return transform_.Parent() ? &transform_.Parent()->Object() : nullptr;
}

void SceneObject::SetActive(bool active) {
    // A repeated switch-off stops here, so one return to the pool ends one life, not two.
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    UpdateHierarchyState();
    // UpdateHierarchyState stays silent when an inactive parent keeps the result false, so the
    // change of the object's own flag is reported here.
    NotifyActivityWatcher();
    // After the disable hooks: whatever they start still belongs to the life that ends here.
    if (!active && pooled_) {
        EndLife();
    }
}

void SceneObject::EndLife() {
    ++life_->ended;
    for (Transform* child : transform_.Children()) {
        child->Object().EndLife();
    }
}

void SceneObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (Transform* child : transform_.Children()) {
        child->Object().SetLayerRecursively(layer);
    }
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (Transform* child : transform_.Children()) {
        if (child->Object().Name() == name) {
            return &child->Object();
        }
    }
    return nullptr;
}

// A child's whole subtree is searched before its next sibling: with children A and X, an X
// somewhere under A is found first.
SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (Transform* child : transform_.Children()) {
        if (child->Object().Name() == name) {
            return &child->Object();
        }
        if (SceneObject* found = child->Object().FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component, uint8_t hooks) {
    Component& c = *component;
    // Owner, life and hook mask must be in place before RefreshComponent, which can run hooks.
    c.owner_ = this;
    c.life_->object = life_;  // a component counts its object's pooled lives
    c.hookMask_ = hooks;
    components_.push_back(std::move(component));
    world_.RegisterComponent(c);
    world_.RefreshComponent(c);
}

void SceneObject::OnParentChanged() {
    UpdateHierarchyState();
    if (destroyedForGood_) {
        return;
    }
    // Index loop: a hook may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->created_ && !components_[i]->destroyPending_) {
            components_[i]->OnParentChanged();
        }
    }
}

void SceneObject::UpdateHierarchyState() {
    const SceneObject* parent = Parent();
    const bool now = activeSelf_ && !prototype_ && !destroyedForGood_ &&
                     (parent ? parent->activeInHierarchy_ : true);
    // Children depend on this object only through activeInHierarchy_, so an unchanged value needs
    // no walk below it.
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    NotifyActivityWatcher();
    if (!now) {
        world_.GetScheduler().StopOwnedBy(*this);
    }
    // Index loops: a hook may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        world_.RefreshComponent(*components_[i]);
    }
    for (size_t i = 0; i < transform_.ChildCount(); ++i) {
        transform_.Child(i)->Object().UpdateHierarchyState();
    }
}

}  // namespace Engine
