// The win screen's Next plays the chapter the win has just stored, through the controller's
// next-level notification (not the retry one).
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/gameplay/core/GameManager.h"
#include "game/gameplay/level_system/LevelController.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace {

using Korvex::GameManager;
using Korvex::LevelSystem::LevelController;
using UISystems::GameState;
using UISystems::UIManager;

// Adds nothing to the fixture; the name is there to group the test.
struct WinScreenNext : GameSceneFixture {};

// The win comes in chapter 0, so an index of 1 after the press shows that the chapter after the
// win was played and not the same one again.
TEST_F(WinScreenNext, PlaysTheNextChapterThroughTheNextLevelNotification) {
    Seconds(1.0);
    ASSERT_TRUE(LevelController::IsLevelRunning());
    ASSERT_EQ(LevelController::CurrentChapterIndex(), 0);
    int next = 0, retry = 0;
    // Both notifications are counted, because a running level alone would not tell which of them
    // started it; next at 1 with retry at 0 does.
    UIManager::onNextLevelButtonPressed.Add([&] { ++next; });
    UIManager::onRetryButtonPressed.Add([&] { ++retry; });
    GameManager::Instance()->CompleteLevel();
    ASSERT_EQ(UIManager::gameState, GameState::LEVELCOMPLETE);
    Seconds(2.0);  // the button's entrance
    Engine::SceneObject* button = world.FindObject("LEVELCOMPLETE")->FindDescendant("Next Button");
    ASSERT_NE(button, nullptr);
    button->GetComponent<Engine::Ui::Button>()->Invoke();
    // The level may start some frames after the press, so the state is read half a second later.
    Seconds(0.5);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(retry, 0);
    EXPECT_EQ(UIManager::gameState, GameState::GAME);
    EXPECT_TRUE(LevelController::IsLevelRunning());
    EXPECT_EQ(LevelController::CurrentChapterIndex(), 1);
}

}  // namespace
