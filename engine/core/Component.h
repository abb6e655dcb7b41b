#pragma once
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/ComponentKind.h"
#include "engine/core/Ref.h"

namespace Engine {

class SceneObject;
class Transform;
class Collider;
class Routine;
class World;
using RoutineId = uint64_t;

// Behaviour attached to a scene object. The hooks are named after when they run; see
// engine/runtime/MainLoop.cpp for the frame order they run in.
class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *owner_; }
    Transform& GetTransform() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyPending_; }
    const LifeToken& Life() const { return life_; }
    // Bits a layer above the core gives its own component classes (each class adds its bit in
    // its constructor), so that a hot walk finds them on an object without a cast by type.
    uint32_t Kinds() const { return kinds_; }
    // The number of this component's own class (see ComponentKind), 0 when not known.
    ComponentKind::Id Kind() const { return kind_; }

    // Starts a routine on this component's object: it runs at once until its first wait and
    // ends when the object is deactivated or destroyed. A routine cannot start on an inactive
    // object (a warning is logged and 0 returned).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Which of the repeating hooks (physics step, frame, after frame) class T overrides, as
    // HookLists bits. A hook overridden out of reach (private in T) counts as overridden.
    template <class T>
    static constexpr uint8_t HooksOf() {
        using Hook = void (Component::*)();
        uint8_t mask = 0;
        if constexpr (requires { &T::OnPhysicsStep; }) {
            mask |= std::is_same_v<decltype(&T::OnPhysicsStep), Hook> ? 0 : 1;
        } else {
            mask |= 1;
        }
        if constexpr (requires { &T::OnFrame; }) {
            mask |= std::is_same_v<decltype(&T::OnFrame), Hook> ? 0 : 2;
        } else {
            mask |= 2;
        }
        if constexpr (requires { &T::OnAfterFrame; }) {
            mask |= std::is_same_v<decltype(&T::OnAfterFrame), Hook> ? 0 : 4;
        } else {
            mask |= 4;
        }
        return mask;
    }

  protected:
    virtual void OnCreate() {}
    virtual void OnEnabled() {}
    virtual void OnFirstActive() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnAfterFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnTriggerEntered(Collider& /*other*/) {}
    virtual void OnTriggerLeft(Collider& /*other*/) {}
    // The program is shutting down (before the last disables and destroys).
    virtual void OnQuit() {}
    // The object was moved under another parent (or none).
    virtual void OnParentChanged() {}
    void AddKinds(uint32_t kinds) { kinds_ |= kinds; }

  private:
    friend class SceneObject;
    friend class World;
    friend class ContactDispatcher;
    friend class HookLists;
    SceneObject* owner_ = nullptr;
    LifeToken life_ = std::make_shared<LifeFlag>();
    size_t hookIndex_ = 0;
    uint32_t kinds_ = 0;
    ComponentKind::Id kind_ = 0;
    uint32_t hookPlaces_[3] = {0, 0, 0};  // where HookLists keeps it, per hook
    uint8_t hookMask_ = 0b111;            // the hooks it is listed for (see HooksOf)
    bool enabled_ = true;
    bool created_ = false;
    bool enabledDelivered_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool buildQueued_ = false;
    bool destroyPending_ = false;
};

}  // namespace Engine
