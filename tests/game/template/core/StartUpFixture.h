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
#include "game/GameRuntime.h"
#include "game/gameplay/data/ContentCheck.h"

namespace Lanehold::Testing {

// A run's set-up before its first scene: the shipped content and the sounds the build made,
// every frame system, the game's scenes registered. Nothing is stored yet but the tutorial,
// done.
struct GameRun {
    GameRun() : run(Settings()) { EXPECT_TRUE(run.Content().Ok()) << run.Content().ToString(); }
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
    static GameRunSettings Settings() {
        GameRunSettings settings;
        settings.start = GameRunSettings::Start::Nothing;
        settings.beforeScene = [] { StoreTutorialDone(); };
        return settings;
    }

    GameRuntime run;
    Engine::World& world = run.GetWorld();
    Engine::MainLoop& loop = run.Loop();
    Engine::PhysicsWorld& physics = run.Physics();
};

struct StartUpFixture : ProcessTest, GameRun {};

// A launch of its own, for a test that restarts the game: the run makes the process fresh
// before it and again after it.
struct Relaunch : GameRun {};

}  // namespace Lanehold::Testing
