#pragma once
#include "engine/core/LayerTable.h"

namespace Korvex {

// The physics layer numbers the combat code tests its contacts against, looked up once by name.
struct PhysicsHelper {
    static inline const int LAYER_INTERACTABLE = Engine::LayerTable::NameToLayer("Interactable");
    static inline const int LAYER_GROUND = Engine::LayerTable::NameToLayer("Ground");
    static inline const int LAYER_OBSTACLE = Engine::LayerTable::NameToLayer("Obstacle");
    static inline const int LAYER_DEFAULT = Engine::LayerTable::NameToLayer("Default");
    static inline const int LAYER_SPAWN_OBJECT = Engine::LayerTable::NameToLayer("SpawnObject");
    static inline const int LAYER_ENEMY = Engine::LayerTable::NameToLayer("Enemy");
    static inline const int LAYER_PLAYER = Engine::LayerTable::NameToLayer("Player");
};

}  // namespace Korvex
