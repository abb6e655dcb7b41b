#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/MainLoop.h"
#include "engine/core/World.h"
#include "engine/io/ContentReport.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Display.h"
#include "engine/ui/System.h"
#include "engine/ui/tween/Tweens.h"
#include "game/GameMain.h"
#include "game/gameplay/data/ContentCheck.h"
#include "game/gameplay/data/GameContent.h"
#include "game/template/core/UIManager.h"

// The game scene as a run builds it, with the user interface and its tweens in the loop and
// nothing stored yet (a first launch) unless a test stores something first.
struct GameSceneFixture : ::testing::Test {
    explicit GameSceneFixture(bool returningPlayer = false) {
        Engine::Clock::Reset();
        Engine::Ui::Display::Reset();
        Engine::Ui::System::Reset();
        Engine::Ui::Tweens::Reset();
        Engine::Prefs::DeleteAll();
        ResetScreens();
        if (returningPlayer) {
            Engine::Prefs::SetInt("First", 1);
        }
        Engine::DataPaths::SetContentDir(LANEHOLD_CONTENT_DIR);
        // The shipped content, as a run loads it before its first scene.
        const Engine::ContentReport report = Korvex::LoadContentAtStartUp();
        EXPECT_TRUE(report.Ok());
        Lanehold::InstallFrameSystems(loop, physics);
        Lanehold::RegisterScenes();
        Engine::SceneLoader::LoadNow(world, Lanehold::FirstScene());
        loop.RunFrame();
    }
    ~GameSceneFixture() override {
        Korvex::GameContent::SetCurrent(previousContent);
        ResetScreens();
        Engine::Prefs::DeleteAll();
        Engine::Ui::Tweens::Reset();
        Engine::Ui::System::Reset();
        Engine::Ui::Display::Reset();
    }
    static void ResetScreens() {
        // The screen controller's start-up decision is made once per process.
        UISystems::UIManager::isInitialized = false;
        UISystems::UIManager::gameState = UISystems::GameState::MENU;
    }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            loop.RunFrame();
        }
    }
    std::shared_ptr<const Korvex::GameContent> previousContent =
        Korvex::GameContent::CurrentShared();
    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::MainLoop loop{world, backend};
    Engine::PhysicsWorld physics{world};
};
