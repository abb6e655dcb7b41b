// A task awaited from a routine belongs to the routine's chain: when the routine's owner goes,
// no frame of the chain runs again, whatever depth it is waiting at (run these under the
// sanitizers: a chain that outlives its owner writes into freed memory).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ProcessTest.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "engine/runtime/MainLoop.h"

namespace {

using Engine::Routine;
using Engine::Task;

struct Owner : Engine::Component {
    int result = 0;
};

// The steps the chain has run, and where (if anywhere) the chain kills its own owner.
struct Trace {
    std::vector<std::string> steps;
    std::string killAt;
    Engine::SceneObject* owner = nullptr;

    void Step(const std::string& step) {
        steps.push_back(step);
        if (step == killAt) {
            // Switched off at once and destroyed at the end of the frame.
            owner->SetActive(false);
            owner->GetWorld().Destroy(*owner);
        }
    }
};

Task<int> Inner(Trace& trace) {
    trace.Step("inner waits");
    co_await Engine::WaitSeconds(0.3);
    trace.Step("inner done");
    co_return 1;
}

Task<int> Middle(Trace& trace) {
    const int value = co_await Inner(trace);
    trace.Step("middle resumed");
    co_await Engine::WaitFrames(1);
    trace.Step("middle done");
    co_return value + 1;
}

Routine Outer(Owner& owner, Trace& trace) {
    const int value = co_await Middle(trace);
    owner.result = value;  // the owner's memory: freed if the chain outlived it
    trace.Step("routine done");
}

struct LifetimeCase {
    const char* name;
    // Where the chain kills its owner; empty: the owner is destroyed from outside after the
    // first frame, while the innermost task waits; "-": nobody dies.
    const char* killAt;
    std::vector<std::string> steps;
};

void PrintTo(const LifetimeCase& c, std::ostream* os) {
    *os << c.name;
}

struct TaskLifetime : ProcessTest, ::testing::WithParamInterface<LifetimeCase> {
    Engine::World world;
    Engine::HeadlessBackend backend{0.1};
    Engine::MainLoop loop{world, backend};

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            loop.RunFrame();
        }
    }
};

TEST_P(TaskLifetime, TheChainEndsWithItsOwnerAtAnyDepth) {
    const LifetimeCase& c = GetParam();
    Engine::SceneObject& object = world.CreateObject("owner");
    Owner& owner = object.AddComponent<Owner>();
    Trace trace;
    trace.killAt = c.killAt;
    trace.owner = &object;
    owner.StartRoutine(Outer(owner, trace));
    Frames(1);
    if (trace.killAt.empty()) {
        world.Destroy(object);
    }
    Frames(20);
    EXPECT_EQ(trace.steps, c.steps);
    // Nothing of the chain is left waiting, and every frame of it is gone.
    EXPECT_EQ(world.GetScheduler().WaitingCount(), 0u);
    EXPECT_EQ(world.GetScheduler().RoutineCount(), 0u);
    if (trace.killAt == "-") {
        EXPECT_EQ(owner.result, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TaskLifetime,
    ::testing::Values(LifetimeCase{"NobodyDies",
                                   "-",
                                   {"inner waits", "inner done", "middle resumed", "middle done",
                                    "routine done"}},
                      LifetimeCase{"OwnerDestroyedWhileTheInnermostTaskWaits", "", {"inner waits"}},
                      LifetimeCase{"OwnerGoesWhileTheMiddleTaskIsBetweenWaits",
                                   "middle resumed",
                                   {"inner waits", "inner done", "middle resumed"}},
                      LifetimeCase{"OwnerGoesInTheFrameTheTaskCompletes",
                                   "inner done",
                                   {"inner waits", "inner done"}}),
    [](const ::testing::TestParamInfo<LifetimeCase>& info) { return info.param.name; });

// A task nobody awaits from a routine keeps running on its own when the object that started
// it goes: only what is awaited from the routine belongs to it.
TEST_F(TaskLifetime, ATaskStartedButNotAwaitedRunsOnAlone) {
    Engine::SceneObject& object = world.CreateObject("owner");
    Owner& owner = object.AddComponent<Owner>();
    Trace trace;
    trace.owner = &object;
    Task<int> detached;
    auto routine = [](Trace& t, Task<int>& out) -> Routine {
        out = Inner(t);
        co_await Engine::WaitSeconds(1.0);
        t.Step("routine done");
    };
    owner.StartRoutine(routine(trace, detached));
    Frames(1);
    world.Destroy(object);
    Frames(10);
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"inner waits", "inner done"}));
    EXPECT_TRUE(detached.IsCompleted());
    EXPECT_EQ(detached.Result(), 1);
}

}  // namespace
