/*
 * Carries scene objects and their components from creation through enabling and the repeating
 * hooks to destruction. RefreshComponent delivers the creation and enable hooks and puts newly
 * enabled components on startQueue_, which RunFirstActiveHooks drains; the repeating hooks then
 * reach only components that are both started and enabled. While a build is open, buildQueue_
 * holds active components back until EndBuild. Destroy only marks and queues, and FlushDestroys
 * later runs the hooks and frees the memory. Removed entries in hooks_ become null and are closed
 * up by CompactHooks, so stored indices stay right in between.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/LiveInstances.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"

namespace Engine {

World::World() {
    objects_.reserve(1024);
    hooks_.reserve(2048);
    startQueue_.reserve(256);
    starting_.reserve(256);
    buildQueue_.reserve(256);
    destroyObjects_.reserve(64);
    destroyComponents_.reserve(64);
    destroyingObjects_.reserve(64);
    destroyingComponents_.reserve(64);
    LiveInstances<World>::Add(this);
}

World::~World() {
    if (!quitting_) {
        Quit();
    }
    // Tasks unwind while the objects they touch still exist.
    scheduler_.Shutdown();
    // With destroyedForGood_ set, RefreshComponent can only deliver an outstanding OnDisabled to a
    // root's components; it no longer creates or enables them.
    for (auto& o : objects_) {
        if (!o->Parent()) {
            o->destroyedForGood_ = true;
            o->UpdateHierarchyState();
        }
    }
    // Only components that had their creation hook get a destroy hook. Nothing is freed until
    // objects_.clear() below, so these hooks can still reach other objects.
    for (auto& o : objects_) {
        for (auto& c : o->components_) {
            if (c->created_) {
                c->OnDestroyed();
            }
        }
    }
    // The hooks above can reach the scheduler again, so it is shut down once more before the
    // objects go.
    scheduler_.Shutdown();
    objects_.clear();
    // Current until here: destroy hooks may still reach it.
    LiveInstances<World>::Remove(this);
}

World& World::Current() {
    return LiveInstances<World>::Current();
}

World* World::CurrentOrNull() {
    return LiveInstances<World>::Newest();
}

// The returned reference survives growth of objects_, which moves the owning pointers and not the
// objects. The parent is set with keepWorld false, so the new object keeps its local values and
// starts out at its parent's place.
SceneObject& World::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& o = *objects_.back();
    if (parent) {
        o.transform_.SetParent(parent, false);  // also settles the active state
    } else {
        o.UpdateHierarchyState();
    }
    return o;
}

// prototype_ hides the object from FindObject, FindFirst and FindAll, and kept_ makes UnloadScene
// pass over it. Unlike CreateObject, this does not call UpdateHierarchyState.
SceneObject& World::CreatePrototypeRoot(std::string name) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& o = *objects_.back();
    o.prototype_ = true;
    o.kept_ = true;
    return o;
}

SceneObject& World::Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
    BeginBuild();
    SceneObject& o = CreateObject(objectTemplate.Name() + "(Clone)", parent);
    objectTemplate.Build(o);
    EndBuild();
    return o;
}

SceneObject& World::Instantiate(const ObjectTemplate& objectTemplate, glm::vec3 position,
                                glm::quat rotation, Transform* parent) {
    // The build stays open until position and rotation are set, so creation hooks already see the
    // final place. Both are world values, whatever the parent.
    BeginBuild();
    SceneObject& o = CreateObject(objectTemplate.Name() + "(Clone)", parent);
    objectTemplate.Build(o);
    o.GetTransform().SetPosition(position);
    o.GetTransform().SetRotation(rotation);
    EndBuild();
    return o;
}

void World::EndBuild() {
    assert(buildDepth_ > 0);
    // Builds nest: an Instantiate inside another takes the depth from 2 to 1 here and leaves its
    // components queued for the outermost one.
    if (--buildDepth_ > 0) {
        return;
    }
    // Every creation hook of the build first, then the enable hooks, in the order added.
    for (size_t i = 0; i < buildQueue_.size(); ++i) {
        // Null marks a component destroyed while it waited (see Unqueue). A creation hook may run
        // a whole build of its own, whose EndBuild works through this same queue and clears it;
        // these loops reread size() and then simply end.
        Component* c = buildQueue_[i];
        if (c && !c->destroyPending_ && !c->created_ && c->owner_->ActiveInHierarchy()) {
            c->created_ = true;
            c->OnCreate();
        }
    }
    for (size_t i = 0; i < buildQueue_.size(); ++i) {
        Component* c = buildQueue_[i];
        if (c) {
            // The depth is 0 by now, so RefreshComponent gets past its build check and delivers
            // the enable hook.
            c->buildQueued_ = false;
            RefreshComponent(*c);
        }
    }
    buildQueue_.clear();
}

void World::RegisterComponent(Component& component) {
    // Remembers the slot so that Unlist needs no search; CompactHooks must update it whenever it
    // moves an entry.
    component.hookIndex_ = hooks_.size();
    hooks_.push_back(&component);
    hookLists_.Add(component);
}

void World::Unlist(Component& component) {
    hooks_[component.hookIndex_] = nullptr;
    hookLists_.Remove(component);
    hooksDirty_ = true;
}

// Compares what the component should be with what it was last told, and calls the hooks that close
// the gap. Calling it again without a change does nothing. Each flag is set before its hook runs,
// so a hook that leads back here does not get delivered twice.
void World::RefreshComponent(Component& c) {
    if (!c.owner_ || c.owner_->destroyedForGood_) {
        if (c.enabledDelivered_) {
            c.enabledDelivered_ = false;
            c.OnDisabled();
        }
        return;
    }
    const bool objectActive = c.owner_->ActiveInHierarchy();
    if (buildDepth_ > 0 && objectActive) {
        if (!c.buildQueued_) {
            c.buildQueued_ = true;
            buildQueue_.push_back(&c);
        }
        return;
    }
    // Creation depends on the object alone: a disabled component on an active object gets OnCreate
    // but not OnEnabled.
    if (objectActive && !c.created_) {
        c.created_ = true;
        c.OnCreate();
    }
    // Read after OnCreate, so a component that disables or destroys itself there is not enabled.
    const bool shouldRun = objectActive && c.enabled_ && !c.destroyPending_;
    if (shouldRun && !c.enabledDelivered_) {
        c.enabledDelivered_ = true;
        c.OnEnabled();
        // started_ stays set, so switching a component off and on again does not repeat its
        // first-active hook.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.push_back(&c);
        }
    } else if (!shouldRun && c.enabledDelivered_) {
        c.enabledDelivered_ = false;
        c.OnDisabled();
    }
}

void World::Destroy(SceneObject& object) {
    if (object.destroyPending_) {
        return;
    }
    object.destroyPending_ = true;
    object.NotifyActivityWatcher();
    // Kept as a Ref, because the object may be destroyed along with its parent before its own turn
    // comes.
    destroyObjects_.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (component.destroyPending_) {
        return;
    }
    component.destroyPending_ = true;
    destroyComponents_.push_back(&component);
}

void World::KeepAcrossLoads(SceneObject& object) {
    SceneObject* root = &object;
    while (root->Parent()) {
        root = root->Parent();
    }
    // UnloadScene looks at roots only and destroys whole trees, so keeping a child means keeping
    // everything under its root.
    root->kept_ = true;
}

SceneObject* World::FindObject(std::string_view name) const {
    for (const auto& o : objects_) {
        if (!o->prototype_ && o->activeInHierarchy_ && !o->destroyPending_ && o->name_ == name) {
            return o.get();
        }
    }
    return nullptr;
}

void World::Quit() {
    if (quitting_) {
        return;
    }
    // Set before the hooks, so a quit hook that calls Quit() again returns at once.
    quitting_ = true;
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (Component* c = hooks_[i]; c && c->created_) {
            c->OnQuit();
        }
    }
}

template <class F>
void World::ForEachHook(HookLists::Kind kind, F&& f) {
    // Components added during the pass wait for the next one; removed ones are skipped.
    hookLists_.ForEach(kind, [&](Component& c) {
        // Checked at the moment of each call: a component disabled earlier in the same pass is
        // skipped, and one still waiting for its first-active hook gets no frame hooks yet.
        if (c.started_ && c.enabledDelivered_) {
            f(c);
        }
    });
}

void World::RunPhysicsStepHooks() {
    ForEachHook(HookLists::kPhysicsStep, [](Component& c) { c.OnPhysicsStep(); });
}

void World::RunFrameHooks() {
    ForEachHook(HookLists::kFrame, [](Component& c) { c.OnFrame(); });
}

void World::RunAfterFrameHooks() {
    ForEachHook(HookLists::kAfterFrame, [](Component& c) { c.OnAfterFrame(); });
}

void World::RunFirstActiveHooks() {
    // Components enabled by a first-active hook start in the same step.
    for (int round = 0; round < 64 && !startQueue_.empty(); ++round) {
        // Hooks add to startQueue_ while starting_ is walked, so the walk is not disturbed. If A's
        // hook enables B, B starts in the next round of this same call. After 64 rounds the rest
        // waits for the next call.
        starting_.swap(startQueue_);
        for (Component* c : starting_) {
            // Cleared even when the component was disabled while waiting; it is then dropped here
            // and queued anew the next time it is enabled.
            c->startQueued_ = false;
            if (c->destroyPending_ || c->started_) {
                continue;
            }
            if (c->enabledDelivered_) {
                c->started_ = true;
                c->OnFirstActive();
            }
        }
        starting_.clear();
    }
}

void World::DestroyNow(SceneObject& object) {
    // Children first, so each sees its parent still there.
    while (object.transform_.ChildCount() > 0) {
        DestroyNow(object.transform_.Child(object.transform_.ChildCount() - 1)->Object());
    }
    object.destroyPending_ = true;
    object.destroyedForGood_ = true;
    object.NotifyActivityWatcher();
    object.UpdateHierarchyState();
    // All components are disabled before the first destroy hook of this object runs.
    for (auto& c : object.components_) {
        c->destroyPending_ = true;
        if (c->enabledDelivered_) {
            c->enabledDelivered_ = false;
            c->OnDisabled();
        }
    }
    for (auto& c : object.components_) {
        if (c->created_) {
            c->OnDestroyed();
        }
        c->life_->alive = false;
        Unlist(*c);
        Unqueue(*c);
    }
    object.life_->alive = false;
    // Takes the object out of its parent's child list, which is what lets the loop in the parent's
    // DestroyNow come to an end.
    object.transform_.SetParent(nullptr, false);
    // Let go of at the end of the flush, all at once: one erase per object would make a frame
    // that destroys many objects cost their number times all the others.
    ++deadObjects_;
}

void World::DropDeadObjects() {
    if (deadObjects_ == 0) {
        return;
    }
    deadObjects_ = 0;
    // Kept in their order: searches by name and type find the same first object as before.
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) {
        // destroyedForGood_ is set early in DestroyNow and alive is cleared after the hooks;
        // asking for both keeps an object whose hooks are still running.
        return o->destroyedForGood_ && !o->life_->alive;
    });
}

void World::FlushDestroys() {
    // A destroy hook may destroy more; keep going until nothing is left.
    for (int round = 0; round < 64 && (!destroyObjects_.empty() || !destroyComponents_.empty());
         ++round) {
        destroyingComponents_.swap(destroyComponents_);
        for (Component* c : destroyingComponents_) {
            SceneObject& o = *c->owner_;
            if (c->enabledDelivered_) {
                c->enabledDelivered_ = false;
                c->OnDisabled();
            }
            if (c->created_) {
                c->OnDestroyed();
            }
            c->life_->alive = false;
            // Must come before the erase below, which frees the component: both calls read its
            // fields and remove pointers to it.
            Unlist(*c);
            Unqueue(*c);
            auto it =
                std::find_if(o.components_.begin(), o.components_.end(),
                             [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
            if (it != o.components_.end()) {
                o.components_.erase(it);
            }
        }
        destroyingComponents_.clear();
        destroyingObjects_.swap(destroyObjects_);
        for (const Ref<SceneObject>& o : destroyingObjects_) {
            // A child destroyed together with its parent is already gone.
            if (o) {
                DestroyNow(*o);
            }
        }
        destroyingObjects_.clear();
    }
    DropDeadObjects();
    if (hooksDirty_) {
        CompactHooks();
    }
}

// Closes the gaps in place and keeps the order: [A, null, B] becomes [A, B], and B's hookIndex_
// goes from 2 to 1.
void World::CompactHooks() {
    size_t w = 0;
    for (size_t r = 0; r < hooks_.size(); ++r) {
        if (hooks_[r]) {
            hooks_[r]->hookIndex_ = w;
            hooks_[w++] = hooks_[r];
        }
    }
    hooks_.resize(w);
    hookLists_.Compact();
    hooksDirty_ = false;
}

void World::Unqueue(Component& component) {
    if (component.startQueued_) {
        std::erase(startQueue_, &component);
        component.startQueued_ = false;
    }
    if (component.buildQueued_) {
        // Nulled and not erased, because EndBuild may be walking this queue by index and a shift
        // would make it skip an entry.
        std::replace(buildQueue_.begin(), buildQueue_.end(), &component,
                     static_cast<Component*>(nullptr));
        component.buildQueued_ = false;
    }
}

void World::UnloadScene() {
    FlushDestroys();
    // Gathered before anything is destroyed: hooks may add to objects_, and destroyed children
    // lose their parent and would look like roots. The pointers stay good because DestroyNow frees
    // no object; the flush below does.
    std::vector<SceneObject*> roots;
    for (const auto& o : objects_) {
        if (!o->Parent() && !o->kept_) {
            roots.push_back(o.get());
        }
    }
    for (SceneObject* r : roots) {
        DestroyNow(*r);
    }
    FlushDestroys();
    CompactHooks();
}

}  // namespace Engine
