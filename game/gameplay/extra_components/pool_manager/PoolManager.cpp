/*
 * Keeps one manager as the access point to the named pools and as the spawner of their copies.
 * OnCreate, or the first static call that needs a manager, goes through InitSingletone, which
 * registers the authored pools and then initialises them. Run-time pools join through AddPool
 * under the same rule of one pool per name. The dictionary serves lookups while the list holds the
 * same pools in order, so adding and destroying must update both.
 */
#include "game/gameplay/extra_components/pool_manager/PoolManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/World.h"

namespace Korvex {

namespace {

void LogNameTaken(const std::string& name) {
    Engine::Log::Error("[Pool manager] Adding a new pool failed. Name \"" + name +
                       "\" already exists.");
}

}  // namespace

// Changes nothing if an earlier static call already found this manager or another one is the
// instance.
void PoolManager::OnCreate() {
    InitSingletone(this);
}

void PoolManager::OnDestroyed() {
    // Only the current instance may clear the shared state; destroying a surplus manager must
    // leave the active one in place.
    if (instance == this) {
        instance = nullptr;
        objectsContainer.Reset();
    }
}

void PoolManager::InitSingletone(PoolManager* poolManager) {
    if (instance) {
        return;
    }
    if (!poolManager) {
        if (Engine::World* world = Engine::World::CurrentOrNull()) {
            poolManager = world->FindFirst<PoolManager>();
        }
    }
    if (!poolManager) {
        Engine::Log::Error("[PoolManager]: Please, add PoolManager behaviour at scene.");
        return;
    }
    // Must be set before a pool is initialised: copies are made through SpawnObject, whose
    // EnsureInstance would otherwise find no instance and enter this function again.
    instance = poolManager;
    objectsContainer = &poolManager->Object();

    poolManager->poolsDictionary.clear();
    // A second authored pool of a taken name is dropped: the registry can hold only one.
    std::vector<std::shared_ptr<Pool>> listed;
    listed.reserve(poolManager->poolsList.size());
    for (auto& pool : poolManager->poolsList) {
        if (!pool) {
            continue;
        }
        // For a taken key emplace leaves the map unchanged and reports false, so the first pool of
        // a name wins: A, B, A keeps the first A and B.
        if (!poolManager->poolsDictionary.emplace(pool->Name(), pool).second) {
            LogNameTaken(pool->Name());
            continue;
        }
        listed.push_back(pool);
    }
    poolManager->poolsList = std::move(listed);
    // A second pass, so that every authored pool is registered before the first copy is spawned
    // and code run by a new copy can look up the others.
    for (auto& pool : poolManager->poolsList) {
        pool->Initialize();
    }
}

// A failed search is not remembered: each call without a manager searches again and logs the error
// again.
bool PoolManager::EnsureInstance() {
    if (!instance) {
        InitSingletone(nullptr);
    }
    return instance != nullptr;
}

int PoolManager::SpawnedObjectsAmount() {
    return instance ? instance->spawnedObjectAmount : 0;
}

Engine::Transform* PoolManager::ObjectsContainerTransform() {
    return objectsContainer ? &objectsContainer->GetTransform() : nullptr;
}

Engine::SceneObject* PoolManager::SpawnObject(const Engine::ObjectTemplate& objectTemplate,
                                              Engine::Transform* parrent) {
    if (!EnsureInstance()) {
        return nullptr;
    }
    ++instance->spawnedObjectAmount;
    return &instance->Object().GetWorld().Instantiate(objectTemplate, parrent);
}

// With no manager this falls through to the same error, after the one InitSingletone logged. The
// map's std::less<> lets find compare the string_view without building a std::string.
std::shared_ptr<Pool> PoolManager::GetPoolByName(std::string_view poolName) {
    if (EnsureInstance()) {
        auto it = instance->poolsDictionary.find(poolName);
        if (it != instance->poolsDictionary.end()) {
            return it->second;
        }
    }
    Engine::Log::Error("[PoolManager] Not found pool with name: '" + std::string(poolName) + "'");
    return nullptr;
}

std::shared_ptr<Pool> PoolManager::AddPool(const PoolSettings& poolBuilder) {
    return AddPool(std::make_shared<Pool>(poolBuilder));
}

std::shared_ptr<Pool> PoolManager::AddPool(std::shared_ptr<Pool> pool) {
    if (!pool || !EnsureInstance()) {
        return nullptr;
    }
    // Checked before anything changes, so a refused pool stays unregistered and is not initialised
    // here.
    if (instance->poolsDictionary.contains(pool->Name())) {
        LogNameTaken(pool->Name());
        return nullptr;
    }
    instance->poolsDictionary.emplace(pool->Name(), pool);
    instance->poolsList.push_back(pool);
    // Runs on the finished object, so the hooks called as copies are made reach a PoolGeneric's
    // overrides. Called from the Pool constructor, they would reach the empty base versions.
    pool->Initialize();
    return pool;
}

void PoolManager::DestroyPool(const std::shared_ptr<Pool>& pool) {
    if (!pool) {
        return;
    }
    pool->Clear();
    if (!instance) {
        return;
    }
    auto it = instance->poolsDictionary.find(pool->Name());
    // Compares the pointer as well as the name, so destroying an unregistered pool does not evict
    // a registered one that shares its name.
    if (it != instance->poolsDictionary.end() && it->second == pool) {
        instance->poolsDictionary.erase(it);
    }
    std::erase(instance->poolsList, pool);
}

// Unlike GetPoolByName, this does not search for a manager; it is false, without a log, until
// there is an instance.
bool PoolManager::PoolExists(std::string_view name) {
    return instance && instance->poolsDictionary.contains(name);
}

void PoolManager::RemoveAllNullObjects() {
    if (!instance) {
        return;
    }
    for (auto& [name, pool] : instance->poolsDictionary) {
        pool->DeleteAllNullRefsInSpawnedObjects();
    }
}

void PoolManager::Unload() {
    if (!instance) {
        return;
    }
    for (auto& [name, pool] : instance->poolsDictionary) {
        pool->ReturnToPoolEverything(true);
    }
}

// The lambda may touch the private statics because a static member's initialiser is in class
// scope.
const Engine::ProcessReset PoolManager::processReset_("Korvex::PoolManager",
                                                      Engine::ProcessReset::Stage::Users, [] {
                                                          instance = nullptr;
                                                          objectsContainer.Reset();
                                                      });

}  // namespace Korvex
