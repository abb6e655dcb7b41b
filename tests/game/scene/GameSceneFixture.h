#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/ContentReport.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/MainLoop.h"
#include "game/GameMain.h"
#include "game/gameplay/data/ContentCheck.h"
#include "game/gameplay/data/GameContent.h"
#include "game/template/core/UIManager.h"
#include "tests/ProcessTest.h"
#include "tests/game/TutorialSteps.h"

// The game scene as a run builds it, with the user interface and its tweens in the loop and
// nothing stored yet (a first launch) unless a test stores something first; the tutorial is
// stored as done unless `firstTimeTutorial`. With a seed, the run's random draws are those of
// `--seed`.
struct GameSceneFixture : ProcessTest {
    explicit GameSceneFixture(bool returningPlayer = false,
                              std::optional<uint64_t> seed = std::nullopt,
                              bool firstTimeTutorial = false) {
        if (seed) {
            Engine::Random::Seed(*seed);
        }
        Engine::Prefs::DeleteAll();
        if (!firstTimeTutorial) {
            Lanehold::Testing::StoreTutorialDone();
        }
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
    ~GameSceneFixture() override { Engine::Prefs::DeleteAll(); }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            loop.RunFrame();
        }
    }
    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::MainLoop loop{world, backend};
    Engine::PhysicsWorld physics{world};
};
