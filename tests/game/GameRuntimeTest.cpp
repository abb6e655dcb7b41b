/*
 * Starts the game runtime under different settings and checks how far it gets. One full run starts
 * from a foreign working directory, two starts are made to fail, and one unattended run is
 * followed by an ordinary one. The outcome is read from two places: broken content shows in both
 * Content() and Started(), while a backend that does not open shows in Started() alone. After a
 * failed start no main loop may be left as the current one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "ProcessTest.h"
#include "engine/backend/Backend.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneLoader.h"
#include "engine/io/TempDirectory.h"
#include "engine/runtime/MainLoop.h"
#include "game/GameMain.h"
#include "game/GameRuntime.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/UIManager.h"

namespace {

using Lanehold::GameRunSettings;
using Lanehold::GameRuntime;

// Runs the test from an empty working directory, and goes back after it.
struct ElsewhereTest : ProcessTest {
    ElsewhereTest() : before(std::filesystem::current_path()) {
        std::filesystem::current_path(dir.Path());
    }
    // The destructor body runs before the members are destroyed, so the process has already left
    // the temporary directory when dir goes.
    ~ElsewhereTest() override { std::filesystem::current_path(before); }
    std::filesystem::path before;
    Engine::Testing::TempDirectory dir;
};

TEST_F(ElsewhereTest, ARunFindsTheBuildsContentAndAssetsWhateverTheWorkingDirectory) {
    GameRunSettings settings;
    settings.start = GameRunSettings::Start::GameScene;
    settings.beforeScene = [] { Engine::Prefs::SetInt("First", 1); };
    GameRuntime run(settings);
    ASSERT_TRUE(run.Started()) << run.Content().ToString();
    // An absolute path keeps its meaning when the working directory changes; a relative one would
    // be looked up in the empty directory.
    EXPECT_TRUE(Engine::DataPaths::ContentDir().is_absolute());
    EXPECT_TRUE(Engine::DataPaths::AssetDir().is_absolute());
    EXPECT_TRUE(std::filesystem::is_directory(Engine::DataPaths::AssetDir()));
    EXPECT_EQ(Engine::SceneLoader::ActiveScene(), Lanehold::FirstScene());
    run.Seconds(0.5);
    EXPECT_EQ(UISystems::UIManager::gameState, UISystems::GameState::MENU);
}

TEST(GameRuntimeStart, BrokenContentStopsTheRunBeforeAnythingIsMade) {
    Engine::Testing::TempDirectory empty;
    GameRunSettings settings;
    settings.engine.contentDir = empty.Path();
    settings.engine.logSink = [](Engine::LogLevel, std::string_view) {};
    bool opened = false;
    settings.openBackend = [&opened]() -> std::unique_ptr<Engine::Backend> {
        // The flag is the point of this callback: content is checked before a backend is asked
        // for, so it has to stay false.
        opened = true;
        return nullptr;
    };
    GameRuntime run(settings);
    EXPECT_FALSE(run.Started());
    EXPECT_FALSE(run.Content().Ok());
    EXPECT_FALSE(opened) << "no window opens on broken content";
    EXPECT_EQ(Engine::MainLoop::CurrentOrNull(), nullptr);
}

TEST(GameRuntimeStart, ABackendThatDoesNotOpenLeavesTheRunUnstarted) {
    GameRunSettings settings;
    settings.openBackend = []() -> std::unique_ptr<Engine::Backend> { return nullptr; };
    GameRuntime run(settings);
    // The content is in order here, which pins the failed start on the backend.
    EXPECT_TRUE(run.Content().Ok());
    EXPECT_FALSE(run.Started());
    EXPECT_EQ(Engine::MainLoop::CurrentOrNull(), nullptr);
}

// Nobody at the controls: every step reads as done for the run, none is stored, and the next
// run is a first launch again.
TEST(GameRuntimeStart, AnUnattendedRunTakesTheTutorialAsDoneWithoutStoringIt) {
    using UISystems::PlayerPrefsManager;
    {
        // The inner block ends the unattended run before the next one is made.
        GameRunSettings settings = GameRunSettings::Bare();
        settings.unattended = true;
        GameRuntime run(settings);
        EXPECT_EQ(PlayerPrefsManager::GetTutorial(0), 1);
        EXPECT_EQ(PlayerPrefsManager::GetTutorial(9), 1);
        // Searches the whole stored text for the word, so a tutorial key for any id would be
        // found, not just the two ids read above.
        EXPECT_EQ(Engine::Prefs::Snapshot().find("TUTORIAL"), std::string::npos);
    }
    GameRuntime next(GameRunSettings::Bare());
    EXPECT_EQ(PlayerPrefsManager::GetTutorial(0), 0);
}

}  // namespace
