#pragma once
#include <string>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/extra_components/pool_manager/Pool.h"

namespace Korvex {

// The description a pool is built from.
struct PoolSettings {
    // The pool's name and its key in the pool manager.
    std::string name;
    Pool::PoolType type = Pool::PoolType::Single;
    Engine::ObjectTemplate singlePoolTemplate;
    std::vector<Pool::MultiPoolTemplate> multiPoolTemplatesList;
    // Copies made per template when the pool is initialised.
    int size = 10;
    // Grow by one copy when every copy is busy.
    bool autoSizeIncrement = true;
    // The parent of new copies; none puts them at the scene root.
    Engine::Ref<Engine::SceneObject> objectsContainer;

    PoolSettings() = default;
    PoolSettings(std::string poolName, Engine::ObjectTemplate singleTemplate, int poolSize,
                 bool grows, Engine::Transform* container = nullptr)
        : name(std::move(poolName)),
          singlePoolTemplate(std::move(singleTemplate)),
          size(poolSize),
          autoSizeIncrement(grows),
          objectsContainer(container ? &container->Object() : nullptr) {}
};

}  // namespace Korvex
