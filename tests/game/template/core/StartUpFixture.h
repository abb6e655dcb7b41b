#pragma once
#include <gtest/gtest.h>
#include "tests/game/TutorialSteps.h"

#include "ProcessTest.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/io/DataPaths.h"
#include "engine/io/SceneLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/ProcessState.h"
#include "game/GameMain.h"
#include "game/gameplay/data/ContentCheck.h"

namespace Lanehold::Testing {

// A run's set-up before its first scene: the shipped content and the sounds the build made,
// every frame system, the game's scenes registered. Nothing is stored yet but the tutorial,
// done.
struct GameRun {
    GameRun() {
        StoreTutorialDone();
        Engine::DataPaths::SetContentDir(LANEHOLD_CONTENT_DIR);
        Engine::DataPaths::SetAssetDir(LANEHOLD_ASSET_DIR);
        EXPECT_TRUE(Korvex::LoadContentAtStartUp().Ok());
        InstallFrameSystems(loop, physics);
        RegisterScenes();
    }
    ~GameRun() { world.Quit(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.RunFrame();
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Starts as a run does, in the loading scene, and plays until the game scene is active and
    // the loading screen has faded from it. Returns the frame the game scene came in.
    int Launch() {
        Engine::SceneLoader::LoadNow(world, StartUpScene());
        int frame = 0;
        while (Engine::SceneLoader::ActiveScene() != FirstScene() && frame < 600) {
            loop.RunFrame();
            ++frame;
        }
        EXPECT_EQ(Engine::SceneLoader::ActiveScene(), FirstScene()) << "the load never ended";
        Seconds(1.1);
        return frame;
    }

    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::MainLoop loop{world, backend};
    Engine::PhysicsWorld physics{world};
};

struct StartUpFixture : ProcessTest, GameRun {};

// A launch of its own, for a test that restarts the game: the process is fresh before it and
// again after it.
struct FreshProcess {
    FreshProcess() { Engine::ResetProcessState(); }
    ~FreshProcess() { Engine::ResetProcessState(); }
};
struct Relaunch : FreshProcess, GameRun {};

}  // namespace Lanehold::Testing
