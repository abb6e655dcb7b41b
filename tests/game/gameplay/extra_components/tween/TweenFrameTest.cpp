/*
 * Runs the real main loop on a headless backend to pin down where the three tween phases fall
 * within a frame. Component hooks and tween callbacks write into one shared list, and the order of
 * its entries is the result.
 */
#include <gtest/gtest.h>
#include "ProcessTest.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameMain.h"

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/runtime/MainLoop.h"
#include "game/gameplay/extra_components/tween/Tween.h"

namespace Korvex::DGTween {
namespace {

// Points at a local of the running test, so it is set before a Recorder can run and cleared after
// the inner scope has destroyed the world.
std::vector<std::string>* journal = nullptr;

// Writes down when the components' own hooks run, to place the tween phases among them.
struct Recorder : Engine::Component {
    void OnFrame() override { journal->push_back("frame hook"); }
    void OnAfterFrame() override { journal->push_back("after-frame hook"); }
};

using TweenFrameTest = ProcessTest;

TEST_F(TweenFrameTest, ThePhasesRunAfterTheComponentsHooksOfTheirStep) {
    std::vector<std::string> events;
    journal = &events;
    {
        Engine::World world;
        Engine::HeadlessBackend backend(0.015);  // the first physics step falls in frame 2
        Engine::MainLoop loop(world, backend);
        Engine::PhysicsWorld physics(world);
        Tween::Init(300, 30, 0, false);
        physics.InstallInto(loop);
        Tween::RegisterPhases(loop);
        world.CreateObject("recorder").AddComponent<Recorder>();
        loop.RunFrame();  // first-active hooks and the first frame
        // Drops the entries of frame 1. At 0.015 s that frame is shorter than the 0.02 s physics
        // step; frame 2 brings the total to 0.03 s, so one step runs.
        events.clear();

        Tween::NextFrame([&] { events.push_back("update"); }, 1, false, TweenType::Update);
        Tween::NextFrame([&] { events.push_back("late"); }, 1, false, TweenType::LateUpdate);
        Tween::NextFrame([&] { events.push_back("fixed"); }, 1, false, TweenType::FixedUpdate);
        loop.RunFrame();
        const std::vector<std::string> expected = {"fixed", "frame hook", "update",
                                                   "after-frame hook", "late"};
        EXPECT_EQ(events, expected);
    }
    journal = nullptr;
}

}  // namespace
}  // namespace Korvex::DGTween
