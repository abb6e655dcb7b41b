/*
 * Checks when coroutines resume, by running a headless main loop frame by frame and logging the
 * frame in which each step happens. A Routine is started through a component and ends with its
 * object; a Task starts by itself when called and goes on even if its handle is dropped. Both wait
 * in the world's scheduler, which moves on only when a frame is run, so a test has full control of
 * time. The clock and its time scale are class-wide, so tests that change the scale set it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProcessTest.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "engine/runtime/MainLoop.h"

namespace {

using Engine::Routine;
using Engine::Task;

struct Host : Engine::Component {};

// Members are built from top to bottom and destroyed in reverse. The log comes before the world,
// so it is still there when the world's teardown ends coroutines that refer to it.
struct RoutineFixture : ProcessTest {
    std::vector<std::string> log;
    Engine::World world;
    Engine::HeadlessBackend backend{0.1};  // 0.1 s frames keep the arithmetic readable
    Engine::MainLoop loop{world, backend};
    Engine::SceneObject& object = world.CreateObject("host");
    Host& host = object.AddComponent<Host>();

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            loop.RunFrame();
        }
    }
    // Before the first RunFrame the count is 0, so "@0" means that the step ran inside the call
    // that started the coroutine.
    std::string Stamp(const char* what) const {
        return std::string(what) + "@" + std::to_string(Engine::Clock::FrameCount());
    }
};

TEST_F(RoutineFixture, RunsAtOnceUntilItsFirstWaitThenResumesOnEachClock) {
    Engine::Clock::SetTimeScale(0.5f);  // game time runs at half the real time
    auto routine = [this]() -> Routine {
        log.push_back(Stamp("start"));
        co_await Engine::WaitFrames(2);
        log.push_back(Stamp("frames"));
        co_await Engine::WaitSeconds(0.2);  // game: 0.05 s a frame, 4 frames
        log.push_back(Stamp("game"));
        co_await Engine::WaitRealSeconds(0.2);  // real: 2 frames
        log.push_back(Stamp("real"));
    };
    host.StartRoutine(routine());
    // No frame has run yet: StartRoutine itself carried the body up to its first wait.
    ASSERT_EQ(log.size(), 1u);
    Frames(10);
    Engine::Clock::SetTimeScale(1.0f);
    // Two frames, then 0.2 / 0.05 = 4 more, then 0.2 / 0.1 = 2 more: 0, 2, 6, 8. The ten frames
    // run leave two to spare.
    const std::vector<std::string> expected = {"start@0", "frames@2", "game@6", "real@8"};
    EXPECT_EQ(log, expected);
}

TEST_F(RoutineFixture, GameSecondsStopUnderATimeScaleOfZeroWhileRealSecondsGoOn) {
    Engine::Clock::SetTimeScale(0.0f);
    bool game = false, real = false;
    // Coroutine lambdas must outlive their frames: keep them named.
    auto gameWait = [&]() -> Routine {
        co_await Engine::WaitSeconds(0.1);
        game = true;
    };
    auto realWait = [&]() -> Routine {
        co_await Engine::WaitRealSeconds(0.1);
        real = true;
    };
    host.StartRoutine(gameWait());
    host.StartRoutine(realWait());
    // Five frames are 0.5 s of real time, well over the 0.1 s wait, but 0 s of game time.
    Frames(5);
    Engine::Clock::SetTimeScale(1.0f);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
}

TEST_F(RoutineFixture, EndsWithItsObjectDeactivatedOrDestroyed) {
    int ticks = 0;
    auto forever = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await Engine::WaitFrames(1);
        }
    };
    host.StartRoutine(forever());
    Frames(3);
    // One tick at the start and one for each of the three frames.
    EXPECT_EQ(ticks, 4);
    object.SetActive(false);
    object.SetActive(true);  // reactivation does not bring the routine back
    Frames(3);
    EXPECT_EQ(ticks, 4);

    Engine::SceneObject& other = world.CreateObject("other");
    Host& h2 = other.AddComponent<Host>();
    int otherTicks = 0;
    auto otherForever = [&]() -> Routine {
        for (;;) {
            ++otherTicks;
            co_await Engine::WaitFrames(1);
        }
    };
    h2.StartRoutine(otherForever());
    world.Destroy(other);
    Frames(3);
    // One tick came from the start. A second is allowed because the destruction may take effect
    // only in the course of the next frame.
    EXPECT_LE(otherTicks, 2);
    // The count takes in the first routine as well, so deactivating its object must have removed
    // it and not merely paused it.
    EXPECT_EQ(world.GetScheduler().RoutineCount(), 0u);
}

TEST_F(RoutineFixture, AwaitedRoutineRunsAsPartOfItsParent) {
    auto child = [this]() -> Routine {
        log.push_back(Stamp("child"));
        co_await Engine::WaitFrames(1);
        log.push_back(Stamp("child-end"));
    };
    auto parent = [&]() -> Routine {
        co_await child();
        log.push_back(Stamp("parent"));
    };
    host.StartRoutine(parent());
    Frames(2);
    // The parent goes on in the same frame in which its child ends; awaiting a routine costs no
    // extra frame.
    const std::vector<std::string> expected = {"child@0", "child-end@1", "parent@1"};
    EXPECT_EQ(log, expected);
}

TEST_F(RoutineFixture, StartingOnAnInactiveObjectIsRefusedWithAWarning) {
    Engine::LogCapture capture;
    object.SetActive(false);
    bool ran = false;
    auto body = [&]() -> Routine {
        ran = true;
        co_return;
    };
    // Calling body() only creates the routine, suspended before its first statement, so a refused
    // start runs none of it. The id 0 stands for "not started".
    EXPECT_EQ(host.StartRoutine(body()), 0u);
    EXPECT_FALSE(ran);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1u);
}

// --- tasks ---

Task<int> Leaf(Engine::CancellationToken token, std::vector<std::string>& log) {
    log.push_back("leaf-start");
    // A cancelled token makes this await throw, which skips the rest of the function and passes on
    // to whoever awaits it.
    co_await Engine::Delay(1.0, token);
    log.push_back("leaf-end");
    co_return 7;
}

Task<int> Middle(Engine::CancellationToken token, std::vector<std::string>& log) {
    const int v = co_await Leaf(token, log);
    log.push_back("middle-end");
    co_return v + 1;
}

TEST_F(RoutineFixture, TaskChainCompletesWithItsValue) {
    Engine::CancellationSource source;
    Task<int> task = Middle(source.Token(), log);
    EXPECT_FALSE(task.IsCompleted());
    // The delay is due after ten frames of 0.1 s; the eleventh keeps rounding in the summed time
    // from deciding the test.
    Frames(11);
    ASSERT_TRUE(task.IsCompleted());
    // Leaf returns 7 and Middle adds 1.
    EXPECT_EQ(task.Result(), 8);
}

TEST_F(RoutineFixture, CancelledDelayRaisesThroughTheAwaitingChainInTheNextRoutineStep) {
    Engine::CancellationSource source;
    Task<int> task = Middle(source.Token(), log);
    // Only 0.2 s of the 1 s delay have passed, so the task can end early only through the
    // cancellation.
    Frames(2);
    source.Cancel();
    EXPECT_FALSE(task.IsCompleted())
        << "cancellation lands in the next routine step, not in Cancel()";
    Frames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_THROW(task.Result(), Engine::OperationCanceled);
    const std::vector<std::string> expected = {"leaf-start"};
    EXPECT_EQ(log, expected) << "nothing after the cancelled wait runs";
}

TEST_F(RoutineFixture, AwaitingACompletedTaskDoesNotSuspend) {
    auto done = []() -> Task<int> { co_return 3; };
    // Starts at -1 so that a body that never got past the await is told apart from one that did so
    // in frame 0.
    int64_t frameAfter = -1;
    auto outer = [&]() -> Task<> {
        const int v = co_await done();
        EXPECT_EQ(v, 3);
        frameAfter = Engine::Clock::FrameCount();
    };
    Task<> t = outer();
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(frameAfter, 0);
}

TEST_F(RoutineFixture, DroppedTaskRunsOnAndItsFailureIsLoggedButNotItsCancellation) {
    Engine::LogCapture capture;
    {
        auto failing = []() -> Task<> {
            co_await Engine::NextFrame();
            throw std::runtime_error("boom");
        };
        auto cancelled = [](Engine::CancellationToken token) -> Task<> {
            co_await Engine::Delay(5.0, token);
        };
        Engine::CancellationSource source;
        // The returned tasks are dropped at once. Neither lambda captures anything and the token
        // is passed by value, so the coroutines need nothing from this block when they resume
        // after it has ended.
        failing();
        cancelled(source.Token());
        source.Cancel();
    }
    Frames(2);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error, "boom"), 1u);
    // Together with the line above: "boom" is the only error, so the cancelled task logged none.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1u);
}

using RoutineShutdown = ProcessTest;

TEST_F(RoutineShutdown, WorldTeardownEndsWaitingTasksAndRoutinesWithoutLeaks) {
    bool unwound = false;
    {
        Engine::World world;
        Engine::SceneObject& o = world.CreateObject("o");
        Host& h = o.AddComponent<Host>();
        auto forever = []() -> Routine {
            for (;;) {
                co_await Engine::WaitSeconds(100);
            }
        };
        h.StartRoutine(forever());
        auto waiting = [&]() -> Task<> {
            // Its destructor runs when the coroutine frame is destroyed, as no loop is there to
            // let the delay run out. The reference is bound to the test's own variable and not to
            // the closure, which is destroyed before the world is.
            struct Flag {
                bool& f;
                ~Flag() { f = true; }
            } flag{unwound};
            co_await Engine::Delay(100);
        };
        waiting();
    }
    EXPECT_TRUE(unwound);
}

}  // namespace
