/*
 * Sets which physics layers touch, from a table that names the allowed partners of four layers;
 * pairs in which neither layer has a row keep the setting they had.
 */
#include "game/scene/LayerCollisions.h"

#include <array>

#include "engine/core/LayerTable.h"
#include "engine/physics/PhysicsWorld.h"

namespace Lanehold {

namespace {

struct Rule {
    const char* layer;
    std::array<const char*, 2> meets;  // nullptr: unused
};

// Every layer named here meets only the layers it lists (and those that list it).
constexpr Rule kRules[] = {
    {"HeroProjectile", {"Enemy", "Obstacle"}},
    {"Sensor", {"Enemy", nullptr}},
    {"Projectile", {"Player", "Obstacle"}},
    {"Enemy", {"HeroProjectile", "Sensor"}},
};

}  // namespace

void LayerCollisions::Apply(Engine::PhysicsWorld& physics) {
    using Engine::LayerTable;
    // Clearing is a pass of its own: in a single pass, a later row could wipe out a pair that an
    // earlier row had just allowed. It includes the layer's pair with itself, so enemies ignore
    // enemies.
    for (const Rule& rule : kRules) {
        const int layer = LayerTable::NameToLayer(rule.layer);
        for (int other = 0; other < LayerTable::kCount; ++other) {
            physics.SetLayerCollision(layer, other, false);
        }
    }
    for (const Rule& rule : kRules) {
        for (const char* other : rule.meets) {
            if (other) {
                physics.SetLayerCollision(LayerTable::NameToLayer(rule.layer),
                                          LayerTable::NameToLayer(other), true);
            }
        }
    }
}

}  // namespace Lanehold
