/*
 * Runs asynchronous scene loads frame by frame and checks when a scene is prepared, when it is
 * built and what progress is shown. LoadAsync returns an operation, and each loop.RunFrame moves
 * the newest load one preparation step on; the build callback runs once preparation is complete
 * and activation is allowed. The registered callbacks record into `asked` and `builds`, which lets
 * the tests tell preparing from building.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "ProcessTest.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/io/SceneLoader.h"
#include "engine/runtime/MainLoop.h"

namespace {

using Engine::SceneLoader;

// A scene that takes `steps` frames to prepare, and the steps it was asked for.
struct SceneLoaderFixture : ProcessTest {
    void RegisterSlowScene(int steps) {
        SceneLoader::Register(
            "Slow", [this](Engine::World&) { ++builds; },
            [this, steps](int step) {
                asked.push_back(step);
                // The result is the fraction finished after this step. With 4 steps, step 0 gives
                // 0.25 and step 3 gives 1.0, which ends the preparation. `steps` must be above
                // zero.
                return static_cast<float>(step + 1) / static_cast<float>(steps);
            });
    }
    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::MainLoop loop{world, backend};
    std::vector<int> asked;
    int builds = 0;
};

TEST_F(SceneLoaderFixture, APreparingSceneRisesTo09ThenWaitsForItsActivation) {
    RegisterSlowScene(4);
    auto load = SceneLoader::LoadAsync("Slow");
    load->allowSceneActivation = false;
    std::vector<float> progress;
    // The fractions 0.25, 0.5, 0.75 and 1.0 are shown scaled by 0.9. The two extra frames prove
    // that progress holds at 0.9 and that no fifth step is asked for.
    for (int frame = 0; frame < 6; ++frame) {
        loop.RunFrame();
        progress.push_back(load->progress);
    }
    EXPECT_THAT(progress, ::testing::Pointwise(::testing::FloatEq(),
                                               {0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f}));
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3})) << "prepared once, step by step";
    EXPECT_EQ(builds, 0);
    EXPECT_FALSE(load->isDone);

    load->allowSceneActivation = true;
    loop.RunFrame();
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(load->progress, 1.0f);
    EXPECT_EQ(SceneLoader::ActiveScene(), "Slow");
}

TEST_F(SceneLoaderFixture, EveryLoadPreparesAgainFromItsFirstStep) {
    RegisterSlowScene(2);
    for (int load = 0; load < 2; ++load) {
        auto op = SceneLoader::LoadAsync("Slow");
        // Step 0 returns 0.5 and step 1 returns 1.0. The build happens in that same second frame,
        // because activation is allowed unless a caller turns it off.
        loop.RunFrame();
        loop.RunFrame();
        EXPECT_TRUE(op->isDone);
    }
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(builds, 2);
}

TEST_F(SceneLoaderFixture, ASceneWithoutPreparationIsReadyAtItsFirstStep) {
    SceneLoader::Register("Quick", [this](Engine::World&) { ++builds; });
    auto held = SceneLoader::LoadAsync("Quick");
    held->allowSceneActivation = false;
    loop.RunFrame();
    EXPECT_EQ(held->progress, 0.9f);
    EXPECT_EQ(builds, 0);
    // The held load is ready but not built at this point, so a single build at the end belongs to
    // the newer one.
    auto now = SceneLoader::LoadAsync("Quick");
    loop.RunFrame();
    EXPECT_TRUE(now->isDone);
    EXPECT_FALSE(held->isDone) << "a newer load replaces a waiting one";
    EXPECT_EQ(builds, 1);
}

}  // namespace
