/*
 * Applies the game's layer collision rules to an empty physics world and compares a table of layer
 * pairs with the expected answers.
 */
#include <gtest/gtest.h>

#include "engine/core/LayerTable.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/scene/LayerCollisions.h"

namespace {

int L(const char* name) {
    return Engine::LayerTable::NameToLayer(name);
}

TEST(LayerCollisions, ShotsMeetOnlyWhatTheyHitAndZombiesMakeNoPairsAmongThemselves) {
    Engine::World world;
    Engine::PhysicsWorld physics(world);
    // The rules must be in place before the pairs are asked about below.
    Lanehold::LayerCollisions::Apply(physics);
    struct Case {
        const char* a;
        const char* b;
        bool collide;
    };
    // A pair missing from this table is not checked, so a new layer needs its own rows here.
    const Case cases[] = {
        {"Enemy", "Enemy", false},
        {"Projectile", "Projectile", false},
        {"Projectile", "Player", true},
        {"Projectile", "Obstacle", true},
        {"Projectile", "Enemy", false},
        {"HeroProjectile", "Enemy", true},
        {"HeroProjectile", "Obstacle", true},
        {"HeroProjectile", "HeroProjectile", false},
        {"HeroProjectile", "Sensor", false},
        {"HeroProjectile", "Player", false},
        {"HeroProjectile", "Ground", false},
        {"Sensor", "Enemy", true},
        {"Sensor", "Sensor", false},
        {"Enemy", "Player", false},
        {"Default", "Default", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(physics.LayersCollide(L(c.a), L(c.b)), c.collide) << c.a << " x " << c.b;
        // Asking in both orders catches a rule set for one order alone: Projectile with Player
        // must answer true, and so must Player with Projectile.
        EXPECT_EQ(physics.LayersCollide(L(c.b), L(c.a)), c.collide) << c.b << " x " << c.a;
    }
}

}  // namespace
