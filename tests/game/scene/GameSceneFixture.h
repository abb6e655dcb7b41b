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
#include "game/GameRuntime.h"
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
                              bool firstTimeTutorial = false)
        : run(Settings(returningPlayer, seed, firstTimeTutorial)) {
        EXPECT_TRUE(run.Content().Ok()) << run.Content().ToString();
        loop.RunFrame();
    }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            loop.RunFrame();
        }
    }
    static Lanehold::GameRunSettings Settings(bool returningPlayer, std::optional<uint64_t> seed,
                                              bool firstTimeTutorial) {
        Lanehold::GameRunSettings settings;
        settings.engine.seed = seed.value_or(0);
        settings.start = Lanehold::GameRunSettings::Start::GameScene;
        settings.beforeScene = [=] {
            if (!firstTimeTutorial) {
                Lanehold::Testing::StoreTutorialDone();
            }
            if (returningPlayer) {
                Engine::Prefs::SetInt("First", 1);
            }
        };
        return settings;
    }

    Lanehold::GameRuntime run;
    Engine::World& world = run.GetWorld();
    Engine::MainLoop& loop = run.Loop();
    Engine::PhysicsWorld& physics = run.Physics();
};
