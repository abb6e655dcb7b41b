#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/extra_components/pool_manager/Pool.h"
#include "game/gameplay/extra_components/pool_manager/PoolGeneric.h"
#include "game/gameplay/extra_components/pool_manager/PoolSettings.h"

namespace Korvex {

// The scene's pool service: every pooled copy is spawned through it (it counts them), and it
// keeps a registry of named pools, the authored ones of `poolsList` and those added at run time.
// The first manager created (or found) becomes the instance; its own object is the default
// container for copies put back under a container.
class PoolManager : public Engine::Component {
  public:
    // Authored pools, registered and initialised when the manager becomes the instance.
    std::vector<std::shared_ptr<Pool>> poolsList;
    std::map<std::string, std::shared_ptr<Pool>, std::less<>> poolsDictionary;
    int spawnedObjectAmount = 0;

    // Makes `poolManager` the instance unless there is one; with none, looks for a manager in
    // the scene. Logs an error when there is none at all.
    static void InitSingletone(PoolManager* poolManager);
    static PoolManager* Instance() { return instance; }

    // Copies spawned since the manager started (0 without a manager).
    static int SpawnedObjectsAmount();
    static Engine::Transform* ObjectsContainerTransform();

    // Counts the copy and instantiates the template under `parrent` (the scene root for none).
    // None without a manager: pools cannot spawn copies then.
    static Engine::SceneObject* SpawnObject(const Engine::ObjectTemplate& objectTemplate,
                                            Engine::Transform* parrent);

    // The registered pool, or none with an error.
    static std::shared_ptr<Pool> GetPoolByName(std::string_view poolName);
    // Builds, registers and initialises a pool; none when the name is taken or there is no
    // manager.
    static std::shared_ptr<Pool> AddPool(const PoolSettings& poolBuilder);
    static std::shared_ptr<Pool> AddPool(std::shared_ptr<Pool> pool);
    // Clears the pool and drops it from the registry.
    static void DestroyPool(const std::shared_ptr<Pool>& pool);
    static bool PoolExists(std::string_view name);
    static void RemoveAllNullObjects();
    // Returns every copy of every registered pool, back under its container.
    static void Unload();

    template <class T>
    static std::shared_ptr<PoolGeneric<T>> GetPoolByName(std::string_view poolName) {
        return std::dynamic_pointer_cast<PoolGeneric<T>>(GetPoolByName(poolName));
    }
    template <class T>
    static std::shared_ptr<PoolGeneric<T>> AddPool(const PoolSettings& poolBuilder) {
        return std::dynamic_pointer_cast<PoolGeneric<T>>(
            AddPool(std::make_shared<PoolGeneric<T>>(poolBuilder)));
    }

  protected:
    void OnCreate() override;
    void OnDestroyed() override;

  private:
    static bool EnsureInstance();

    static inline PoolManager* instance = nullptr;
    static inline Engine::Ref<Engine::SceneObject> objectsContainer;
    // The class-wide state above as a fresh process has it (see Engine::ProcessReset).
    static const Engine::ProcessReset processReset_;
};

}  // namespace Korvex
