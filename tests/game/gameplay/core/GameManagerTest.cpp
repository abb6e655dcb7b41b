/*
 * Tests how GameManager turns the notifications of UIManager into a running, paused or cancelled
 * level. LevelFixture supplies the world, the screens and the chapters passed to Build; the tests
 * then press buttons or raise the static events and read the state of LevelController and
 * ActiveRoom. What is stored before Build decides whether the game opens on the menu or goes
 * straight into a chapter.
 */
#include "game/gameplay/core/GameManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/gameplay/level_system/LevelFixture.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/TYPELEVEL.h"

namespace LevelTesting {
namespace {

using UISystems::UIManager;

class GameManagerTest : public LevelFixture {
  protected:
    std::shared_ptr<EnemyData> walker = Record(EnemyType::NormalZombie);
    std::shared_ptr<EnemyData> boss = Record(EnemyType::Boss_Chapter_1);
};

TEST_F(GameManagerTest, TheFirstLaunchGoesStraightIntoTheStoredChapter) {
    // Capturing starts before Build, since the message comes while the game is being set up.
    Engine::LogCapture log;
    Build({Chapter({walker}, 2, {boss}), Chapter({walker}, 2, {boss})}, true);
    EXPECT_EQ(UIManager::gameState, UISystems::GameState::GAME);
    EXPECT_FALSE(game->IsGamePaused());
    EXPECT_TRUE(LevelController::IsLevelRunning());
    EXPECT_EQ(LevelController::CurrentChapterIndex(), 0);
    EXPECT_TRUE(ActiveRoom::IsSpawningEnemies());
    EXPECT_EQ(ActiveRoom::EnemiesCount(), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Start Spawning Enemies"));
    EXPECT_NE(world.FindObject("[LEVEL]"), nullptr);
    EXPECT_EQ(Registered().front()->GetTransform().Parent(),
              &LevelController::LevelRoot()->GetTransform());
}

TEST_F(GameManagerTest, ALaterLaunchShowsTheMenuAndStartsNothing) {
    // Has to be stored before Build: a saved level is what marks this as a later launch.
    UISystems::PlayerPrefsManager::SaveLevel(UISystems::TYPELEVEL::First, 1);
    Build({Chapter({walker}, 2, {boss})}, true);
    EXPECT_EQ(UIManager::gameState, UISystems::GameState::MENU);
    EXPECT_TRUE(game->IsGamePaused());
    EXPECT_FALSE(LevelController::IsLevelRunning());
    EXPECT_EQ(ActiveRoom::EnemiesCount(), 0);
    // The play button starts the stored chapter.
    TemplateSystems::DataManager::Instance()->SaveLevel(1);
    // The chapter was stored after the launch, so reading index 1 below shows that the button
    // looks it up when pressed.
    screens->RetryButtonCallback();
    EXPECT_FALSE(game->IsGamePaused());
    EXPECT_EQ(game->CurrentChapterIndex(), 1);
    EXPECT_EQ(LevelController::CurrentChapterIndex(), 1);
    EXPECT_TRUE(ActiveRoom::IsSpawningEnemies());
}

TEST_F(GameManagerTest, PausingIsTheFlagOnlyAndTheHandlersGoWithTheManager) {
    Build({Chapter({walker}, 2, {boss})});
    // The first two events have other listeners too, so their counts are compared with those
    // before the destroy. The others must drop to zero.
    const size_t retry = UIManager::onRetryButtonPressed.Count();
    const size_t menu = UIManager::onMenuSet.Count();
    UIManager::onPauseGameSet.Invoke();
    EXPECT_TRUE(game->IsGamePaused());
    // Pausing leaves the game clock at full speed; code that should stand still has to ask
    // IsGamePaused.
    EXPECT_EQ(Engine::Clock::TimeScale(), 1.0f);
    UIManager::onResumeGame.Invoke();
    EXPECT_FALSE(game->IsGamePaused());

    world.Destroy(game->Object());
    loop.RunFrame();
    EXPECT_EQ(UIManager::onRetryButtonPressed.Count(), retry - 1);
    EXPECT_EQ(UIManager::onMenuSet.Count(), menu - 1);
    EXPECT_EQ(UIManager::onPauseGameSet.Count(), 0u);
    EXPECT_EQ(UIManager::onResumeGame.Count(), 0u);
    EXPECT_EQ(UIManager::onMenuPauseSet.Count(), 0u);
    EXPECT_EQ(UIManager::onLoadGame.Count(), 0u);
}

TEST_F(GameManagerTest, DestroyingTheManagerCancelsTheSpawning) {
    Build({Chapter({walker}, 2, {boss})});
    UIManager::onLoadGame.Invoke();
    ASSERT_TRUE(ActiveRoom::IsSpawningEnemies());
    world.Destroy(game->Object());
    loop.RunFrame();
    EXPECT_FALSE(ActiveRoom::IsSpawningEnemies());
    // Taken after the destroy, so enemies that had already spawned do not count against the ten
    // quiet seconds.
    const int count = ActiveRoom::EnemiesCount();
    Seconds(10);
    EXPECT_EQ(ActiveRoom::EnemiesCount(), count);
}

TEST_F(GameManagerTest, TheTuningRecordIsTheLiveManagersOrTheDefaults) {
    Build({Chapter({walker}, 2, {boss})});
    auto config = std::make_shared<Korvex::GameConfig>();
    config->baseExperience = 42;
    // With no record assigned yet, the defaults answer; the odd value 42 makes the source of the
    // second answer plain.
    EXPECT_NE(GameManager::GameConfig().baseExperience, 42);
    game->gameConfig = config;
    EXPECT_EQ(GameManager::GameConfig().baseExperience, 42);
}

}  // namespace
}  // namespace LevelTesting
