/*
 * Puts colliders into a world and asks the physics directly with OverlapSphere and Raycast,
 * without running a main loop. QueryFixture holds the world, its physics and one result list that
 * the overlap tests reuse, and Names turns that list into sorted names for comparison. The tests
 * cover distances right at the boundary, layer masks, triggers, switched-off colliders, poses
 * inherited from a parent, and input such as NaN or a zero direction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ProcessTest.h"
#include "engine/core/Clock.h"
#include "engine/core/LayerTable.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace {

using Engine::Collider;
using Engine::LayerTable;
using Engine::SceneObject;

// Looked up during static initialisation, before any fixture exists, so NameToLayer has to know
// these names that early.
const int kEnemy = LayerTable::NameToLayer("Enemy");
const int kObstacle = LayerTable::NameToLayer("Obstacle");

struct QueryFixture : ProcessTest {
    Engine::World world;
    // Declared after the world it is built on, so it is also destroyed before it.
    Engine::PhysicsWorld physics{world};
    std::vector<Collider*> found;

    SceneObject& Sphere(const std::string& name, glm::vec3 position, int layer,
                        bool trigger = false, float radius = 0.5f) {
        SceneObject& o = world.CreateObject(name);
        o.SetLayer(layer);
        o.GetTransform().SetPosition(position);
        o.AddComponent<Engine::SphereCollider>(radius).SetTrigger(trigger);
        return o;
    }
    // Sorted, so the tests do not depend on the order in which a query reports its colliders.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (Collider* c : found) {
            names.push_back(c->Object().Name());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

struct OverlapCase {
    float z;
    float radius;
    int mask;
    // Must be written in alphabetical order, because it is compared with the sorted result of
    // Names.
    std::vector<std::string> expected;
};

TEST_F(QueryFixture, OverlapSphereHonoursDistanceAndLayerMask) {
    // Enemies (radius 0.5) at z = 0, 2 and 4, a trigger enemy at z = 6, a wall box at z = 3.
    Sphere("e0", {0, 0, 0}, kEnemy);
    Sphere("e2", {0, 0, 2}, kEnemy);
    Sphere("e4", {0, 0, 4}, kEnemy);
    Sphere("e6", {0, 0, 6}, kEnemy, true);
    SceneObject& wall = world.CreateObject("wall");
    wall.SetLayer(kObstacle);
    wall.GetTransform().SetPosition({0, 0, 3});
    wall.AddComponent<Engine::BoxCollider>(glm::vec3(6, 2, 0.2f));

    const int enemies = LayerTable::Mask(kEnemy);
    const int walls = LayerTable::Mask(kObstacle);
    // A sphere is found when the distance is at most the query radius plus 0.5. From z 0, radius
    // 1.5 reaches exactly 2 and finds e2, while 1.49 reaches 1.99 and misses it. From z 3, radius
    // 0.6 reaches 1.1 and finds both neighbours at distance 1.
    const OverlapCase cases[] = {
        {0, 1.0f, enemies, {"e0"}},
        {0, 1.5f, enemies, {"e0", "e2"}},  // touching e2 exactly counts
        {0, 1.49f, enemies, {"e0"}},
        {3, 0.1f, enemies, {}},  // only the wall is there
        {3, 0.1f, walls, {"wall"}},
        {3, 0.6f, enemies | walls, {"e2", "e4", "wall"}},
        {6, 0.1f, enemies, {"e6"}},  // triggers are found
        {3, 0.6f, LayerTable::kEverything, {"e2", "e4", "wall"}},
        {20, 5.0f, LayerTable::kEverything, {}},
    };
    for (const OverlapCase& c : cases) {
        found.assign(7, nullptr);  // stale contents are cleared
        const size_t n = physics.OverlapSphere({0, 0, c.z}, c.radius, found, c.mask);
        EXPECT_EQ(n, found.size());
        EXPECT_EQ(Names(), c.expected) << "z " << c.z << " radius " << c.radius;
    }
}

TEST_F(QueryFixture, OverlapSphereCanLeaveTriggersOutAndSkipsSwitchedOffColliders) {
    // All four spheres lie within 0.5 of the origin, well inside the query, so what separates them
    // is their state and not their distance.
    Sphere("solid", {0, 0, 0}, kEnemy);
    Sphere("trigger", {0, 0, 0.5f}, kEnemy, true);
    SceneObject& inactive = Sphere("inactive", {0, 0, -0.5f}, kEnemy);
    inactive.SetActive(false);
    SceneObject& disabled = Sphere("disabled", {0.5f, 0, 0}, kEnemy);
    disabled.GetComponent<Collider>()->SetEnabled(false);
    physics.OverlapSphere({0, 0, 0}, 1, found, LayerTable::kEverything,
                          Engine::TriggerQuery::Ignore);
    EXPECT_EQ(Names(), std::vector<std::string>{"solid"});
    // With the mask and trigger arguments left out, the query covers the trigger too, but still
    // neither of the switched-off colliders.
    physics.OverlapSphere({0, 0, 0}, 1, found);
    EXPECT_EQ(Names(), (std::vector<std::string>{"solid", "trigger"}));
}

TEST_F(QueryFixture, QueriesReadTheCurrentPoseWithoutAStep) {
    SceneObject& e = Sphere("e", {0, 0, 0}, kEnemy);
    // No step runs between the move and the queries, so an answer from a stored older pose would
    // fail both checks.
    e.GetTransform().SetPosition({0, 0, 10});
    EXPECT_EQ(physics.OverlapSphere({0, 0, 10}, 0.1f, found), 1u);
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 0.1f, found), 0u);
}

TEST_F(QueryFixture, ChildColliderTakesItsParentsPoseAndScale) {
    SceneObject& parent = world.CreateObject("parent");
    parent.GetTransform().SetPosition({0, 0, 10});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    SceneObject& child = Sphere("child", {0, 0, 0}, kEnemy);
    // Passing false keeps the child's local position of zero, which puts it on the parent at z 10.
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    // The parent's scale of 2 doubles the centre offset to 2 and the radius to 1. With a query
    // radius of 1 the reach is 2, so hits run from z 10 to 14, and the four queries sit 0.1 to
    // either side of those ends.
    child.GetComponent<Collider>()->SetCentre({0, 0, 1});  // world z 12, world radius 1
    EXPECT_EQ(physics.OverlapSphere({0, 0, 13.9f}, 1, found), 1u);
    EXPECT_EQ(physics.OverlapSphere({0, 0, 14.1f}, 1, found), 0u);
    EXPECT_EQ(physics.OverlapSphere({0, 0, 10.1f}, 1, found), 1u);
    EXPECT_EQ(physics.OverlapSphere({0, 0, 9.9f}, 1, found), 0u);
}

TEST_F(QueryFixture, RaycastHitsTheNearestOfTwoWithPointAndDistance) {
    // Created before the nearer sphere, so returning the first match instead of the closest would
    // fail.
    Sphere("far", {0, 0, 10}, kEnemy);
    Sphere("near", {0, 0, 5}, kEnemy);
    auto hit = physics.Raycast({0, 0, 0}, {0, 0, 2}, 300);  // the direction need not be unit
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().Name(), "near");
    // The surface facing the origin is at 5 - 0.5 = 4.5. The distance is in world units, not in
    // multiples of the direction, whose length is 2.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-5f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-5f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-5f);
    // Backwards there is nothing.
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, -1}, 300));
}

TEST_F(QueryFixture, RaycastHonoursLayerMaskAndDistance) {
    Sphere("wall", {0, 0, 5}, kObstacle);
    Sphere("enemy", {0, 0, 10}, kEnemy, true);
    auto blocked = physics.Raycast({0, 0, 0}, {0, 0, 1}, 300,
                                   LayerTable::Mask(kEnemy) | LayerTable::Mask(kObstacle));
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked->collider->Object().Name(), "wall");
    // Without the obstacle layer in the mask the ray goes through the wall to the enemy behind it,
    // although that enemy is a trigger.
    auto enemyOnly = physics.Raycast({0, 0, 0}, {0, 0, 1}, 300, LayerTable::Mask(kEnemy));
    ASSERT_TRUE(enemyOnly);
    EXPECT_EQ(enemyOnly->collider->Object().Name(), "enemy");
    // The enemy's surface is at 10 - 0.5 = 9.5, so a limit of 9.4 falls short and 9.5 just counts.
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 9.4f, LayerTable::Mask(kEnemy)));
    EXPECT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 9.5f, LayerTable::Mask(kEnemy)));
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 300, LayerTable::Mask(kEnemy),
                                 Engine::TriggerQuery::Ignore));
}

TEST_F(QueryFixture, RaycastPassesOutOfAShapeThatHoldsItsOrigin) {
    // A muzzle inside the hero's own range sphere still sees the enemy beyond it.
    Sphere("range", {0, 0, 0}, kEnemy, true, 4.0f);
    Sphere("enemy", {0, 0, 8}, kEnemy);
    // The ray leaves the range sphere at z 4, before it meets the enemy at 7.5, so counting the
    // way out as a hit would return the wrong collider.
    auto hit = physics.Raycast({0, 0, 0}, {0, 0, 1}, 300);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().Name(), "enemy");
}

TEST_F(QueryFixture, RaycastAgainstCapsuleAndTurnedBox) {
    SceneObject& enemy = world.CreateObject("enemy");
    enemy.GetTransform().SetPosition({3, 0, 0});
    enemy.AddComponent<Engine::CapsuleCollider>(0.5f, 3.0f);  // core from y -1 to 1
    // Along the side of the cylinder.
    auto side = physics.Raycast({0, 0.7f, 0}, {1, 0, 0}, 10);
    ASSERT_TRUE(side);
    // At height 0.7 the ray meets the straight part of the capsule, at x 3 - 0.5 = 2.5.
    EXPECT_NEAR(side->distance, 2.5f, 1e-5f);
    // Into the top cap from above.
    auto top = physics.Raycast({3, 5, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(top);
    // The cap ends at y 1 + 0.5 = 1.5, which is 3.5 below the start at 5. The ray at height 1.6
    // passes just over it.
    EXPECT_NEAR(top->distance, 3.5f, 1e-5f);
    EXPECT_NEAR(top->normal.y, 1.0f, 1e-5f);
    // Past the cap's rim.
    EXPECT_FALSE(physics.Raycast({0, 1.6f, 0}, {1, 0, 0}, 10));

    SceneObject& wall = world.CreateObject("wall");
    wall.GetTransform().SetPosition({0, 0, 10});
    wall.GetTransform().SetRotation(Engine::Transform::Euler({0, 45, 0}));
    wall.AddComponent<Engine::BoxCollider>(glm::vec3(2, 2, 2));
    // A cube turned 45 degrees about y shows its edge to a ray along z: sqrt(2) from the centre.
    auto edge = physics.Raycast({0, 0, 0}, {0, 0, 1}, 20);
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->collider->Object().Name(), "wall");
    // The cube's half side is 1, so its edge stands at z 10 - 1.414, about 8.586.
    EXPECT_NEAR(edge->distance, 10.0f - std::sqrt(2.0f), 1e-4f);
}

TEST_F(QueryFixture, DegenerateQueriesFindNothing) {
    Sphere("e", {0, 0, 0}, kEnemy);
    // A direction of zero length cannot be normalised, so the query has to answer with no hit. The
    // negative distance and negative radius below are likewise answered with nothing found.
    EXPECT_FALSE(physics.Raycast({0, 0, -5}, {0, 0, 0}, 10));
    EXPECT_FALSE(physics.Raycast({0, 0, -5}, {0, 0, 1}, -1));
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, -1, found), 0u);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(physics.OverlapSphere({nan, 0, 0}, 1, found), 0u);
    // A collider whose pose is broken is left out rather than poisoning the rest.
    SceneObject& broken = Sphere("broken", {0, 0, 0}, kEnemy);
    broken.GetTransform().SetPosition({nan, 0, 0});
    // Just the intact sphere is counted, although the broken one shares its layer.
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 1, found), 1u);
    // Has no result to check: the test asks that contact detection also gets through a NaN pose.
    physics.DetectContacts();
}

}  // namespace
