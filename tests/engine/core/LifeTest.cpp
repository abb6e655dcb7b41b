// Lives: what a Ref, a tween or a routine holds of an object, and the current world, loop and
// scheduler, which never point at one that is gone.
#include <gtest/gtest.h>

#include <memory>

#include "ProcessTest.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/MainLoop.h"
#include "engine/ui/tween/Tweens.h"

namespace {

// An empty component, there to be referred to and to start routines from.
struct Part : Engine::Component {};

TEST(Currents, TheNewestLiveOneIsCurrentWhateverOrderTheOthersGoIn) {
    Engine::HeadlessBackend backend;
    Engine::World first;
    Engine::MainLoop firstLoop(first, backend);
    // Held by pointer so that the test can choose the order of destruction, which for locals is
    // fixed as the reverse of their creation.
    auto second = std::make_unique<Engine::World>();
    auto secondLoop = std::make_unique<Engine::MainLoop>(*second, backend);
    auto third = std::make_unique<Engine::World>();
    auto thirdLoop = std::make_unique<Engine::MainLoop>(*third, backend);
    EXPECT_EQ(&Engine::World::Current(), third.get());
    EXPECT_EQ(&Engine::MainLoop::Current(), thirdLoop.get());

    // The middle ones go first: the current ones must not fall back to them.
    secondLoop.reset();
    second.reset();
    thirdLoop.reset();
    third.reset();
    EXPECT_EQ(Engine::World::CurrentOrNull(), &first);
    EXPECT_EQ(Engine::MainLoop::CurrentOrNull(), &firstLoop);
    // The scheduler belongs to the world, so it falls back together with it.
    EXPECT_EQ(Engine::Scheduler::CurrentOrNull(), &first.GetScheduler());
}

TEST(Currents, NoLoopIsCurrentOnceTheLastOneIsGone) {
    {
        Engine::World world;
        Engine::HeadlessBackend backend;
        Engine::MainLoop loop(world, backend);
        EXPECT_EQ(Engine::MainLoop::CurrentOrNull(), &loop);
    }
    // The block's end destroyed the loop before the world, and no older one is left to fall back
    // to.
    EXPECT_EQ(Engine::MainLoop::CurrentOrNull(), nullptr);
    EXPECT_EQ(Engine::World::CurrentOrNull(), nullptr);
    EXPECT_EQ(Engine::Scheduler::CurrentOrNull(), nullptr);
}

struct PooledLives : ProcessTest {
    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::MainLoop loop{world, backend};
    // MakeCopy uses `world`, so this member must stay below it: members are initialised in the
    // order of their declaration.
    Engine::SceneObject& copy = MakeCopy();

    Engine::SceneObject& MakeCopy() {
        Engine::SceneObject& o = world.CreateObject("copy");
        o.AddComponent<Part>();
        // Only for a pooled object does deactivation end a life; the panel test below shows the
        // other case.
        o.SetPooled(true);
        return o;
    }
    // Back to the pool and out again at once, as a busy pool does.
    void Reuse() {
        // Switching off stands for the return to the pool. The object keeps its address, so a
        // handle can tell the lives apart only by the life number, which goes from 0 to 1 here.
        copy.SetActive(false);
        copy.SetActive(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            loop.RunFrame();
        }
    }
};

TEST_F(PooledLives, AHandleToAnEarlierLifeReadsAsNone) {
    Part* part = copy.GetComponent<Part>();
    // The child is not marked as pooled itself; its life has to follow the parent's.
    Part& childPart = world.CreateObject("health bar", &copy.GetTransform()).AddComponent<Part>();
    // These three are taken during life 0 and must read as null after Reuse, although the objects
    // still exist.
    const auto lifeOfObject = Engine::LifeRef(&copy);
    const auto lifeOfPart = Engine::LifeRef(part);
    const auto lifeOfChild = Engine::LifeRef(&childPart);
    const Engine::Ref<Part> whole(part);
    EXPECT_EQ(copy.CurrentLife(), 0u);
    Reuse();
    EXPECT_EQ(copy.CurrentLife(), 1u);
    EXPECT_EQ(lifeOfObject, nullptr);
    EXPECT_EQ(lifeOfPart, nullptr);
    EXPECT_EQ(lifeOfChild, nullptr) << "what hangs under a pooled object goes back with it";
    EXPECT_EQ(whole, part) << "a Ref to the whole existence stays";
    EXPECT_EQ(Engine::LifeRef(part), part) << "the new life is a life of its own";
}

TEST_F(PooledLives, AnObjectOutsideAPoolKeepsItsLifeThroughDeactivation) {
    Engine::SceneObject& panel = world.CreateObject("panel");
    const auto life = Engine::LifeRef(&panel);
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(life, &panel);
}

TEST_F(PooledLives, AUiTweenOnAPooledObjectStopsAtItsReturn) {
    Engine::Ui::Tweens::InstallInto(loop);
    Engine::Ui::Tweens::Scale(copy.GetTransform(), 3.0f, 1.0f);
    // Few enough frames to leave the tween under way when the object goes back.
    Frames(6);
    Reuse();
    // Sets the scale as a next user would. A tween that lived on would move it away from 1 in the
    // frames that follow.
    copy.GetTransform().SetLocalScale(glm::vec3(1.0f));
    Frames(60);
    EXPECT_EQ(copy.GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(Engine::Ui::Tweens::ActiveCount(), 0);
}

TEST_F(PooledLives, ARoutineOfAnEarlierLifeDoesNotRunInTheNextOne) {
    int runs = 0;
    // The counter is a parameter because the coroutine's frame keeps its parameters, while a
    // capture would stay in the lambda object.
    auto routine = [](int& count) -> Engine::Routine {
        co_await Engine::WaitFrames(2);
        ++count;
    };
    copy.GetComponent<Part>()->StartRoutine(routine(runs));
    Reuse();
    // Five frames are more than the two the routine waits for, so a surviving one would have
    // counted.
    Frames(5);
    EXPECT_EQ(runs, 0);
    // The routine is gone from the scheduler, not just held back.
    EXPECT_EQ(world.GetScheduler().RoutineCount(), 0u);
}

}  // namespace
