#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/ActivityWatcher.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/extra_components/pool_manager/PooledObjectSettings.h"

namespace Korvex {

struct PoolSettings;

// A named pool of inactive copies of one object template (single type) or of several weighted
// templates (multi type). Copies are made lazily on the first request, a request hands out the
// first copy that is not busy and sets it up, and a pool that may grow adds one copy when every
// copy is busy. A copy is returned by deactivating it, which ends one of its lives
// (SceneObject::SetPooled): Refs taken with LifeRef, tweens and delayed calls bound to the copy's
// last use end there.
//
// A single-type request still hands out the first free copy in list order, but starts looking
// where it may find one: every copy before that place is known to be busy, and a copy that
// changes its active state or is destroyed tells the pool (as its ActivityWatcher), which moves
// the start back to it.
class Pool : private Engine::ActivityWatcher {
  public:
    enum class PoolType : int32_t { Single = 0, Multi = 1 };

    // One weighted template of a multi-type pool.
    struct MultiPoolTemplate {
        // `template` is a keyword in C++.
        Engine::ObjectTemplate template_;
        // Percent share of the requests that pick by weight.
        int weight = 0;
        // RecalculateWeights leaves this weight as it is.
        bool isWeightLocked = false;
    };

    explicit Pool(const PoolSettings& builder);
    virtual ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    const std::string& Name() const { return name; }
    PoolType Type() const { return type; }
    const Engine::ObjectTemplate& SinglePoolTemplate() const { return singlePoolTemplate; }
    int MultiPoolTemplatesAmount() const { return static_cast<int>(multiPoolTemplatesList.size()); }
    int Size() const { return size; }
    bool AutoSizeIncrement() const { return autoSizeIncrement; }
    Engine::Transform* ObjectsContainer() const;
    bool IsRuntimeCreated() const { return isRuntimeCreated; }
    bool Inited() const { return inited; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& PooledObjects() const {
        return pooledObjects;
    }
    const std::vector<std::vector<Engine::Ref<Engine::SceneObject>>>& MultiPooledObjects() const {
        return multiPooledObjects;
    }

    // Creates the copies once; a second call does nothing.
    void Initialize();

    // A copy set up as `settings` asks, or none (no template, or every copy busy and no growth).
    Engine::SceneObject* GetPooledObject(const PooledObjectSettings& settings);
    // Busy means active by its own flag.
    Engine::SceneObject* GetPooledObject(bool activateObject = true);
    Engine::SceneObject* GetPooledObject(glm::vec3 position, bool activateObject = true);
    // Busy means active in the hierarchy.
    Engine::SceneObject* GetHierarchyPooledObject(bool activateObject = true);
    Engine::SceneObject* GetHierarchyPooledObject(glm::vec3 position, bool activateObject = true);
    // A copy of template `index` of a multi-type pool.
    Engine::SceneObject* GetMultiPooledObjectByIndex(int index,
                                                     const PooledObjectSettings& setting);

    // The template record at `index`; none outside the list.
    const MultiPoolTemplate* MultiPoolTemplateByIndex(int index) const;

    // Tops a single-type pool up to `count` copies.
    void CreatePoolObjects(int count);
    // Puts every copy back under the pool's container (or the manager's default).
    void ResetParrents();
    // Deactivates every copy; with `resetParrent` also puts it back under its container.
    void ReturnToPoolEverything(bool resetParrent);
    // Destroys every copy and empties the lists. The pool stays initialised, so later requests
    // grow it one copy at a time.
    void Clear();
    // 100 percent minus the locked weights, shared among the unlocked templates.
    void RecalculateWeights();
    bool IsAllTemplatesAssigned() const;
    // Drops the entries of a single-type pool whose copy was destroyed.
    void DeleteAllNullRefsInSpawnedObjects();

  protected:
    // After a copy is added to (or replaced in) a single-type pool.
    virtual void InitGenericSingleObject(Engine::SceneObject& /*object*/) {}
    // After a copy is added to sub-list `poolIndex` of a multi-type pool.
    virtual void InitGenericMultiObject(int /*poolIndex*/, Engine::SceneObject& /*object*/) {}
    virtual void OnPoolCleared() {}
    // After the entry at `index` of a single-type pool was dropped as destroyed.
    virtual void OnPooledObjectDropped(int /*index*/) {}

    // The request itself; `listIndex` is the sub-list (0 for a single-type pool) and
    // `itemIndex` the copy's place in it, both -1 when nothing is handed out.
    Engine::SceneObject* Request(const PooledObjectSettings& settings, int templateIndex,
                                 int& listIndex, int& itemIndex);

    std::string name;
    PoolType type = PoolType::Single;
    Engine::ObjectTemplate singlePoolTemplate;
    std::vector<MultiPoolTemplate> multiPoolTemplatesList;
    int size = 0;
    bool autoSizeIncrement = false;
    Engine::Ref<Engine::SceneObject> objectsContainer;

    bool isRuntimeCreated = false;
    bool inited = false;
    std::vector<Engine::Ref<Engine::SceneObject>> pooledObjects;
    std::vector<std::vector<Engine::Ref<Engine::SceneObject>>> multiPooledObjects;

  private:
    // Every single-type copy before these places is busy (alive and active by its own flag, or
    // in the hierarchy): where a request with each busy test starts its scan.
    size_t freeScanStartSelf = 0;
    size_t freeScanStartHierarchy = 0;

    void OnActivityChanged(Engine::SceneObject& object, int32_t slot) override;
    // Takes the copy at `index` of the single-type list into the watch, under that slot.
    void Watch(size_t index);
    void StopWatchingAll();
    void InitializeAsSingleTypePool();
    void InitializeAsMultiTypePool();
    Engine::SceneObject* AddObjectToPoolSingleType(const char* nameSuffix);
    Engine::SceneObject* AddObjectToPoolMultiType(int templateIndex, const char* nameSuffix);
    Engine::SceneObject* SpawnCopy(const Engine::ObjectTemplate& objectTemplate,
                                   const char* nameSuffix);
    Engine::SceneObject* RequestSingle(const PooledObjectSettings& settings, int& itemIndex);
    Engine::SceneObject* RequestMulti(const PooledObjectSettings& settings, int templateIndex,
                                      int& listIndex, int& itemIndex);
    int PickTemplateByWeight() const;
    Engine::Transform* ContainerOrDefault() const;
    static void SetUp(Engine::SceneObject& object, const PooledObjectSettings& settings);
    static bool IsBusy(const Engine::SceneObject& object, const PooledObjectSettings& settings);
};

}  // namespace Korvex
