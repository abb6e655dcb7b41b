/*
 * Loads the real content, builds enemy templates from its looks and instantiates them in a bare
 * world to check that meshes are shared, not rebuilt for each copy. Sharing is judged by mesh
 * address, so two equal but separately built meshes would fail. The same check covers the shots a
 * ranged zombie fires from its own bullet template.
 */
#include "game/scene/EnemyTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/io/ContentReport.h"
#include "engine/media/MeshRenderer.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/enemy/RangedEnemyBehavior.h"

namespace {

using Korvex::Combat::EnemyType;

// Lists the mesh addresses below an object in the order its renderers are found, so two copies
// compare equal when they share meshes in the same order. The pointers are borrowed and own
// nothing.
std::vector<const Engine::Mesh*> MeshesOf(const Engine::SceneObject& zombie) {
    std::vector<Engine::MeshRenderer*> renderers;
    zombie.GetComponentsInChildren(renderers, true);
    std::vector<const Engine::Mesh*> meshes;
    for (const Engine::MeshRenderer* r : renderers) {
        meshes.push_back(r->GetMesh().get());
    }
    return meshes;
}

// Zombies of one type show the very meshes their template made once; another type has its own.
TEST(EnemyTemplatesTest, CopiesOfATemplateShareTheirLooksMeshes) {
    Engine::World world;
    Engine::ContentReport report;
    const auto content = Korvex::ContentLoad::LoadAll(LANEHOLD_CONTENT_DIR, report);
    ASSERT_TRUE(report.Ok());
    const auto& looks = content->enemyLooksDatabase;
    const Engine::ObjectTemplate walker =
        Lanehold::EnemyTemplates::Enemy(EnemyType::NormalZombie, glm::vec3(0.0f), nullptr, looks);
    const Engine::ObjectTemplate tank =
        Lanehold::EnemyTemplates::Enemy(EnemyType::TankingZombie, glm::vec3(0.0f), nullptr, looks);
    const auto first = MeshesOf(world.Instantiate(walker));
    const auto second = MeshesOf(world.Instantiate(walker));
    const auto other = MeshesOf(world.Instantiate(tank));
    // Stops the test before first[0] and first[1] are read below. The shadow, third in the list,
    // is not compared between the two types.
    ASSERT_GE(first.size(), 3u);  // body, accent, shadow
    EXPECT_EQ(first, second);
    EXPECT_NE(first[0], other[0]);
    EXPECT_NE(first[1], other[1]);
    world.Quit();
}

TEST(EnemyTemplatesTest, ARangedZombiesShotsShareOneMesh) {
    Engine::World world;
    Engine::ContentReport report;
    const auto content = Korvex::ContentLoad::LoadAll(LANEHOLD_CONTENT_DIR, report);
    const Engine::ObjectTemplate mage = Lanehold::EnemyTemplates::Enemy(
        EnemyType::MageZombie, glm::vec3(0.0f), nullptr, content->enemyLooksDatabase);
    auto* ranged = world.Instantiate(mage).GetComponent<Korvex::Combat::RangedEnemyBehavior>();
    ASSERT_NE(ranged, nullptr);
    const auto one = MeshesOf(world.Instantiate(ranged->bulletTemplate));
    const auto two = MeshesOf(world.Instantiate(ranged->bulletTemplate));
    // The exact count also keeps two empty lists from passing as equal.
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one, two);
    world.Quit();
}

}  // namespace
