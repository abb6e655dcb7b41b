#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/HookLists.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Scheduler.h"

namespace Engine {

class ObjectTemplate;

// Every scene object of the running program, the routine scheduler and the component hooks.
// One World is current at a time (the newest alive, whatever order the others went in); game
// code reaches it through Current(), or CurrentOrNull() where there may be none.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Builds a copy of the template named "<template>(Clone)"; its creation hooks run once the
    // whole tree is built.
    SceneObject& Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);
    SceneObject& Instantiate(const ObjectTemplate& objectTemplate, glm::vec3 position,
                             glm::quat rotation, Transform* parent = nullptr);
    // Deferred to the end of the frame (step 9); the object keeps working until then.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    void KeepAcrossLoads(SceneObject& object);

    // While a build is open, creation hooks wait; closing the outermost build runs every
    // waiting creation hook, then the enable hooks.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (o->prototype_ || o->destroyPending_ ||
                (!includeInactive && !o->activeInHierarchy_)) {
                continue;
            }
            for (const auto& c : o->components_) {
                if (c->destroyPending_ || (!includeInactive && !c->enabled_)) {
                    continue;
                }
                if (auto* t = ComponentKind::As<T>(c.get(), c->kind_)) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    void FindAll(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (o->prototype_ || o->destroyPending_ ||
                (!includeInactive && !o->activeInHierarchy_)) {
                continue;
            }
            o->GetComponents(out);
        }
    }
    // The first active object with this name.
    SceneObject* FindObject(std::string_view name) const;
    size_t ObjectCount() const { return objects_.size(); }
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }

    Scheduler& GetScheduler() { return scheduler_; }
    // The components each repeating hook calls.
    const HookLists& Hooks() const { return hookLists_; }
    bool IsQuitting() const { return quitting_; }
    // Tells every component the program quits (their quit hook); the destructor then tears down.
    void Quit();

    // Frame phases, called by the main loop in its order (see engine/runtime/MainLoop.cpp).
    void RunPhysicsStepHooks();
    void RunFirstActiveHooks();
    void RunFrameHooks();
    void RunAfterFrameHooks();
    void FlushDestroys();
    // Destroys at once every object not kept across loads (a scene switch, step 9).
    void UnloadScene();

    // Internal: used by SceneObject and Component.
    void RefreshComponent(Component& component);
    void RegisterComponent(Component& component);
    SceneObject& CreatePrototypeRoot(std::string name);

  private:
    void DestroyNow(SceneObject& object);
    void DropDeadObjects();
    void CompactHooks();
    void Unqueue(Component& component);
    template <class F>
    void ForEachHook(HookLists::Kind kind, F&& f);
    void Unlist(Component& component);

    Scheduler scheduler_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> hooks_;  // every component, for the quit hook
    HookLists hookLists_;            // the ones each repeating hook calls
    std::vector<Component*> startQueue_;
    std::vector<Component*> starting_;
    std::vector<Component*> buildQueue_;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    std::vector<Ref<SceneObject>> destroyingObjects_;
    std::vector<Component*> destroyingComponents_;
    int buildDepth_ = 0;
    size_t deadObjects_ = 0;  // destroyed, still in objects_ until the end of the flush
    bool hooksDirty_ = false;
    bool quitting_ = false;
};

}  // namespace Engine
