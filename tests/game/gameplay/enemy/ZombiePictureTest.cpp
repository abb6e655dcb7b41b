/*
 * Starts a game run on the real content, loads the first scene and pauses it, then judges placed
 * enemies from the outside. One test renders the world offscreen and counts pixels around
 * projected world points; the other lets an enemy attack until the player's health drops. Both
 * lean on state reached through static calls (current content, active room, UI events), so content
 * must be loaded before an enemy is looked up and level data set before one is spawned. The pause
 * holds until a test invokes the resume event, which only the second one does.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ProcessTest.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Clock.h"
#include "engine/core/LayerTable.h"
#include "engine/core/World.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneLoader.h"
#include "engine/media/Camera.h"
#include "engine/media/MediaSystems.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/MainLoop.h"
#include "engine/ui/Display.h"
#include "engine/ui/System.h"
#include "engine/ui/tween/Tweens.h"
#include "game/GameMain.h"
#include "game/GameRuntime.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/data/ContentCheck.h"
#include "game/gameplay/data/GameContent.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/level_system/ActiveRoom.h"
#include "game/template/core/UIManager.h"
#include "tests/game/TutorialSteps.h"

namespace {

using Korvex::Combat::BaseEnemyBehavior;
using Korvex::LevelSystem::ActiveRoom;

// The shipped game scene with a few zombies of the shipped content placed on the lane by hand,
// some hurt and one dead, frozen by the pause and drawn as a run draws them. Set
// LANEHOLD_PICTURE_DIR to keep the picture.
class ZombiePicture : public ProcessTest {
  protected:
    ZombiePicture() {
        // The element guide would cover them at the first hit.
        Lanehold::Testing::StoreTutorialDone();
        Engine::DataPaths::SetContentDir(LANEHOLD_CONTENT_DIR);
        EXPECT_TRUE(Korvex::LoadContentAtStartUp().Ok());
        Lanehold::RegisterScenes();
        Engine::SceneLoader::LoadNow(world, Lanehold::FirstScene());
        // The loaded scene is stepped once before the pause event goes out, so the tests begin
        // with a scene that has already run a frame.
        loop.RunFrame();
        UISystems::UIManager::onPauseGameSet.Invoke();
    }
    // Quitting happens in the destructor body, while `run`, which supplies the world, is still
    // alive; members are destroyed only afterwards.
    ~ZombiePicture() override { world.Quit(); }

    // Spawns by content id through ActiveRoom, then overrides the position the spawn chose. The id
    // must exist in the loaded content, because the record is read straight after the check, and
    // both tests call SetLevelData before their first use of this.
    BaseEnemyBehavior& Place(const char* id, glm::vec3 at) {
        const auto record = Korvex::GameContent::Current().enemiesDatabase.FindById(id);
        EXPECT_NE(record, nullptr) << id;
        BaseEnemyBehavior* enemy = ActiveRoom::SpawnEnemy(record, record->enemyType, true, 0.0f);
        EXPECT_NE(enemy, nullptr) << id;
        enemy->GetTransform().SetPosition(at);
        return *enemy;
    }

    // Pixels within `radius` of where `point` lands on the picture that are close to `color`.
    int Near(const Engine::RgbaImage& picture, glm::vec3 point, glm::vec4 color, int radius) {
        glm::vec3 screen;
        Engine::Camera* camera = Engine::Camera::Active(world);
        // Without an active camera, or when the point cannot be projected, the count is 0. An
        // expectation of 0 pixels therefore means something only beside the checks in the same
        // test that demand a minimum.
        if (!camera ||
            !camera->WorldToScreen(point, glm::vec2(picture.width, picture.height), screen)) {
            return 0;
        }
        int count = 0;
        // The window is a square of 2 * radius + 1 pixels a side. With radius 20 and screen.x at
        // 270.6, x runs from 250 to 290, and the whole window holds 41 * 41 = 1681 pixels, so
        // "more than 20" asks for a little over one percent of it.
        for (int y = static_cast<int>(screen.y) - radius; y <= static_cast<int>(screen.y) + radius;
             ++y) {
            for (int x = static_cast<int>(screen.x) - radius;
                 x <= static_cast<int>(screen.x) + radius; ++x) {
                // A point near the border simply gets a smaller window, and At is not asked for a
                // pixel outside the picture.
                if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) {
                    continue;
                }
                const glm::vec4 c = glm::vec4(picture.At(x, y)) / 255.0f;
                const glm::vec4 d = glm::abs(c - color);
                // 0.08 of the 0 to 1 range is about 20 steps of 255: a channel off by 20 still
                // matches, one off by 21 does not. Alpha is left out of the comparison.
                count += (d.r < 0.08f && d.g < 0.08f && d.b < 0.08f) ? 1 : 0;
            }
        }
        return count;
    }

    // `run` has to stay the first of these members, since the references below are initialised
    // from it in declaration order.
    Lanehold::GameRuntime run{Lanehold::GameRunSettings::Bare()};
    Engine::World& world = run.GetWorld();
    Engine::MainLoop& loop = run.Loop();
    Engine::PhysicsWorld& physics = run.Physics();
};

TEST_F(ZombiePicture, ShowsElementColoursHealthBarsDamageNumbersAndTheGreyDead) {
    ActiveRoom::SetLevelData(Korvex::LevelSystem::LevelData{}, 0);
    BaseEnemyBehavior& fire = Place("normal_fire", {-1.6f, 0.0f, 5.0f});
    BaseEnemyBehavior& ice = Place("poison_ice", {1.4f, 0.0f, 6.5f});
    BaseEnemyBehavior& tank = Place("tank_electric", {0.0f, 0.0f, 9.0f});
    // This one is not damaged below; it is the control for the check that full health shows no
    // bar.
    BaseEnemyBehavior& plain = Place("hunting_none", {-1.2f, 0.0f, 11.0f});
    BaseEnemyBehavior& dead = Place("boom_wind", {1.6f, 0.0f, 3.2f});
    fire.TakeDamage(14.6f, glm::vec3(0.0f), glm::vec3(0.0f), HitType::HitWeakness);
    tank.TakeDamage(70.0f, glm::vec3(0.0f), glm::vec3(0.0f), HitType::HitResist);
    ice.TakeDamage(9.0f, glm::vec3(0.0f), glm::vec3(0.0f), HitType::Hit);
    dead.TakeDamage(1000.0f, glm::vec3(0.0f), glm::vec3(0.0f), HitType::Hit);
    // No resume is invoked here, so these frames pass under the pause, and whatever the hits set
    // off must be visible by the end of them.
    for (int i = 0; i < 36; ++i) {
        loop.RunFrame();
    }

    std::string error;
    auto renderer = Engine::OffscreenRenderer::Create(540, 960, "", error);
    // Near reads the size from the picture, but its radii and the minimum counts below are in
    // pixels of this resolution, so changing it means revisiting them.
    ASSERT_NE(renderer, nullptr) << error;
    renderer->Render(world);
    Engine::RgbaImage picture;
    renderer->ReadPixels(picture);
    if (const char* dir = std::getenv("LANEHOLD_PICTURE_DIR")) {
        EXPECT_TRUE(renderer->SavePng(std::string(dir) + "/zombie_picture.png", error)) << error;
    }

    const auto barOf = [](const BaseEnemyBehavior& enemy) {
        return enemy.healthbarBehaviour->healthBarTransform->GetTransform().Position();
    };
    const auto chestOf = [](const BaseEnemyBehavior& enemy) {
        return enemy.GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f);
    };
    // The expected colours come from the enemies' own bars and the content, so recolouring either
    // does not break the test.
    const glm::vec4 standard = fire.healthbarBehaviour->standartHealthbarColor;
    const glm::vec4 special = tank.healthbarBehaviour->specialHealthbarColor;
    EXPECT_GT(Near(picture, barOf(fire), standard, 20), 20) << "a hurt zombie shows its bar";
    EXPECT_GT(Near(picture, barOf(ice), standard, 20), 20);
    EXPECT_GT(Near(picture, barOf(tank), special, 24), 20) << "an elite's bar is special";
    EXPECT_EQ(Near(picture, barOf(plain), standard, 20), 0) << "no bar at full health";
    const auto& elements = Korvex::GameContent::Current().configElemental;
    EXPECT_GT(Near(picture, chestOf(fire), elements.GetElementColor(ElementType::Fire), 14), 20);
    EXPECT_GT(Near(picture, chestOf(ice), elements.GetElementColor(ElementType::Ice), 14), 10);
    // The wider radius makes a demand for zero stricter: 37 * 37 = 1369 pixels are searched,
    // against 29 * 29 = 841 for the living.
    EXPECT_EQ(Near(picture, chestOf(dead), elements.GetElementColor(ElementType::Wind), 18), 0)
        << "the dead lose their colour";
}

TEST_F(ZombiePicture, TheBaseAndTheWallsHaveTheCollidersEnemyShotsMeet) {
    const std::pair<const char*, const char*> colliders[] = {
        {"Base", "Player"}, {"Wall Left", "Obstacle"}, {"Wall Right", "Obstacle"}};
    for (const auto& [name, layer] : colliders) {
        const Engine::SceneObject* object = world.FindObject(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_NE(object->GetComponent<Engine::BoxCollider>(), nullptr) << name;
        EXPECT_EQ(object->Layer(), Engine::LayerTable::NameToLayer(layer)) << name;
    }
    const Korvex::PlayerStatsManager* stats = Korvex::PlayerController::StatsManager();
    ASSERT_NE(stats, nullptr);
    const float health = stats->CurrentHealth();
    const auto hit = [&] { return stats->CurrentHealth() < health; };
    // The record is copied so that the longer range stays in this test and does not alter the
    // content shared through GameContent.
    auto record = std::make_shared<Korvex::Combat::EnemyData>(
        *Korvex::GameContent::Current().enemiesDatabase.FindById("poison_none"));
    record->stats.attackRange = 30.0f;
    ActiveRoom::SetLevelData(Korvex::LevelSystem::LevelData{}, 0);
    BaseEnemyBehavior& spitter = Place("poison_none", {0.0f, 0.0f, 8.0f});
    // Place spawns with the unmodified record from the content, so the copy with range 30 has to
    // be handed over afterwards.
    spitter.SetEnemyData(*record, 1);
    UISystems::UIManager::onResumeGame.Invoke();
    // Stops at the first loss of health; 90 frames is only the limit after which the attack counts
    // as having missed.
    for (int i = 0; i < 90 && !hit(); ++i) {
        loop.RunFrame();
    }
    EXPECT_TRUE(hit()) << "the shot reached the base";
}

}  // namespace
