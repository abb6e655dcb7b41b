#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/ObjectTemplate.h"
#include "game/gameplay/data/ConfigElemental.h"
#include "game/gameplay/enemy/EnemyLooksDatabase.h"
#include "game/gameplay/enemy/EnemyType.h"

namespace Lanehold {

// The zombies' object templates, one per enemy type and named after it (the enemy records name
// their template so), built from the type's authored look: a trigger capsule on the "Enemy" layer
// tagged "Enemy", a kinematic body, the behaviour of the type's kind, a low-poly model with its
// animator, an element-tinted accent, a drop shadow, a health bar and an element icon. Ranged kinds
// carry their projectile's template too.
class EnemyTemplates {
  public:
    // `cameraEuler` turns the health bars to face the game's camera; `elements` gives the
    // accents their colours and the icons their sprites; `looks` the kind, model, size and
    // colours of each type.
    static Engine::ObjectTemplate Enemy(Korvex::Combat::EnemyType type, glm::vec3 cameraEuler,
                                        std::shared_ptr<const Korvex::ConfigElemental> elements,
                                        const Korvex::Combat::EnemyLooksDatabase& looks);
    // Registers the template of every enemy type with the spawner's template library.
    static void RegisterAll(glm::vec3 cameraEuler,
                            std::shared_ptr<const Korvex::ConfigElemental> elements,
                            const Korvex::Combat::EnemyLooksDatabase& looks);
};

}  // namespace Lanehold
