/*
 * Checks that a component is listed under a frame hook only if its class overrides that hook. The
 * static_asserts test the bit mask that HooksOf works out from the type alone; the fixture's tests
 * look at the world's lists and at the order in which frames call through them. Walkers write
 * their id and hook into a shared journal for that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/runtime/MainLoop.h"

namespace {

using Engine::Component;
using Engine::HookLists;

// Overrides a method that is not one of the listed hooks, so its mask stays 0.
struct Plain : Component {
    void OnCreate() override {}
};
struct Walker : Component {
    // The hooks write through this unchecked, so it must be set before the first frame, as
    // AddWalker does.
    std::vector<std::string>* journal = nullptr;
    std::string id;
    void OnPhysicsStep() override { journal->push_back(id + ":step"); }
    void OnFrame() override { journal->push_back(id + ":frame"); }
};
struct Late : Component {
  private:
    void OnAfterFrame() override {}
};
// Overrides nothing itself; the hook has to be found through its base.
struct LateChild : Late {};
struct Everything : Component {
  protected:
    void OnPhysicsStep() override {}
    void OnFrame() override {}
    void OnAfterFrame() override {}
};

constexpr uint8_t kStep = HookLists::Bit(HookLists::kPhysicsStep);
constexpr uint8_t kFrame = HookLists::Bit(HookLists::kFrame);
constexpr uint8_t kAfter = HookLists::Bit(HookLists::kAfterFrame);
static_assert(Component::HooksOf<Plain>() == 0);
static_assert(Component::HooksOf<Walker>() == (kStep | kFrame));
static_assert(Component::HooksOf<Late>() == kAfter);  // out of reach, so counted
static_assert(Component::HooksOf<LateChild>() == kAfter);
static_assert(Component::HooksOf<Everything>() == (kStep | kFrame | kAfter));

struct HookListsFixture : ::testing::Test {
    // The clock is not owned by the fixture: time left over from another test would shift the
    // frame in which a physics step falls.
    HookListsFixture() { Engine::Clock::Reset(); }
    std::vector<std::string> journal;
    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::MainLoop loop{world, backend};

    Walker& AddWalker(const std::string& id) {
        auto& w = world.CreateObject(id).AddComponent<Walker>();
        w.journal = &journal;
        w.id = id;
        return w;
    }
};

TEST_F(HookListsFixture, EachHookListsOnlyTheComponentsThatOverrideItInTheOrderAdded) {
    for (int i = 0; i < 40; ++i) {
        world.CreateObject("plain").AddComponent<Plain>();
    }
    AddWalker("a");
    world.CreateObject("late").AddComponent<Late>();
    AddWalker("b");
    EXPECT_EQ(world.Hooks().Size(HookLists::kPhysicsStep), 2u);
    EXPECT_EQ(world.Hooks().Size(HookLists::kFrame), 2u);
    EXPECT_EQ(world.Hooks().Size(HookLists::kAfterFrame), 1u);
    // 0.02 s of physics fit in two frames of 1/60 s once.
    loop.RunFrame();
    // The first frame's 0.0167 s is short of a step; the second brings 0.0333 s, so the step runs
    // there, ahead of that frame's OnFrame calls.
    loop.RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:frame", "b:frame", "a:step", "b:step",
                                                 "a:frame", "b:frame"}));
}

TEST_F(HookListsFixture, ADestroyedComponentLeavesItsListsAndTheOthersKeepTheirTurn) {
    Walker& a = AddWalker("a");
    AddWalker("b");
    AddWalker("c");
    loop.RunFrame();
    world.Destroy(a.Object());
    // `a` goes with its whole object, `c` as a component alone; both must leave the lists.
    world.Destroy(*world.FindObject("c")->GetComponent<Walker>());
    loop.RunFrame();  // destroyed at the end of this frame
    journal.clear();
    AddWalker("d");
    EXPECT_EQ(world.Hooks().Size(HookLists::kFrame), 2u);
    loop.RunFrame();
    // Three frames make 0.05 s, so the second step is due here. `d` is new and gets OnFrame in
    // this frame but no step yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"b:step", "b:frame", "d:frame"}));
}

}  // namespace
