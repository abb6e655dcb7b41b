/*
 * Checks how an event adds, removes, replaces and raises its handlers, also when a handler changes
 * the list during a raise or is bound to the life of an object. Handlers record their calls in a
 * vector or a counter, which the tests compare after each raise. The life-bound tests need a world
 * and a main loop, because a destruction is carried out by running a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProcessTest.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/runtime/MainLoop.h"

namespace {

// `out` is a plain pointer to the test's vector, which has to outlive the raises.
struct Listener {
    std::vector<std::string>* out;
    std::string name;
    void OnPing(int v) { out->push_back(name + std::to_string(v)); }
};

TEST(EventTest, AddRemoveAndAssignBehaveDifferently) {
    std::vector<std::string> out;
    Engine::Event<int> event;
    Listener a{&out, "a"}, b{&out, "b"};
    event.Add(&a, &Listener::OnPing);
    // A lambda has no object and member to name it by, so the returned subscription is kept for
    // its removal.
    const auto sub = event.Add([&](int v) { out.push_back("lambda" + std::to_string(v)); });
    event.Add(&b, &Listener::OnPing);
    event.Invoke(1);
    EXPECT_EQ(out, (std::vector<std::string>{"a1", "lambda1", "b1"}));

    out.clear();
    event.Remove(&a, &Listener::OnPing);  // by the same binding
    event.Remove(sub);                    // by subscription
    event.Invoke(2);
    EXPECT_EQ(out, (std::vector<std::string>{"b2"}));

    out.clear();
    // Drops b's handler as well, which leaves the count at 1.
    event.Assign([&](int v) { out.push_back("only" + std::to_string(v)); });
    event.Invoke(3);
    EXPECT_EQ(out, (std::vector<std::string>{"only3"}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, RemovingABindingTakesTheLastOneAddedAndOtherObjectsStay) {
    std::vector<std::string> out;
    Engine::Event<int> event;
    Listener a{&out, "a"}, a2{&out, "x"};
    event.Add(&a, &Listener::OnPing);
    event.Add(&a2, &Listener::OnPing);
    event.Add(&a, &Listener::OnPing);
    // Had the first binding of `a` gone instead, the order below would be x0, a0.
    event.Remove(&a, &Listener::OnPing);
    event.Invoke(0);
    EXPECT_EQ(out, (std::vector<std::string>{"a0", "x0"}));
}

TEST(EventTest, HandlersChangedWhileRaisingTakeEffectSafely) {
    std::vector<std::string> out;
    Engine::Event<> event;
    // Declared ahead of the first handler, which captures it by reference and reads it only during
    // the raise, when it holds the real subscription.
    Engine::Event<>::Subscription second = 0;
    event.Add([&] {
        out.push_back("first");
        event.Remove(second);                       // not run in this raise
        event.Add([&] { out.push_back("late"); });  // waits for the next raise
    });
    second = event.Add([&] { out.push_back("second"); });
    event.Invoke();
    EXPECT_EQ(out, (std::vector<std::string>{"first"}));
    out.clear();
    event.Clear();
    // The first raise runs this handler, which replaces itself, but the replacement waits; the
    // second raise runs it, hence a single entry.
    event.Add([&] { event.Assign([&] { out.push_back("assigned"); }); });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(out, (std::vector<std::string>{"assigned"}));
}

}  // namespace

namespace {

// A receiver with a life: a component. Its calls are counted outside it, so a call that
// reached it after its destruction shows without a sanitizer.
int receivedCalls = 0;
// `calls` goes away with the component, so it is read only on a receiver that still lives.
struct Receiver : Engine::Component {
    int calls = 0;
    void OnPing(int) {
        ++calls;
        ++receivedCalls;
    }
};

// The loop is declared after the world and backend it is built from, so it is also destroyed
// before them.
struct BoundHandlers : ProcessTest {
    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::MainLoop loop{world, backend};
    Engine::Event<int> event;

    Receiver& MakeReceiver() { return world.CreateObject("receiver").AddComponent<Receiver>(); }
    // Takes the component's whole object; `c` must not be used after the call.
    void DestroyNow(Engine::Component& c) {
        world.Destroy(c.Object());
        loop.RunFrame();
    }
};

TEST_F(BoundHandlers, AComponentMemberIsSkippedAndDroppedOnceTheComponentIsGone) {
    receivedCalls = 0;
    Receiver& gone = MakeReceiver();
    Receiver& stays = MakeReceiver();
    event.Add(&gone, &Receiver::OnPing);
    event.Add(&stays, &Receiver::OnPing);
    event.Invoke(1);
    EXPECT_EQ(receivedCalls, 2);

    DestroyNow(gone);  // never removed its handler
    // The dead handler is already out of the count before the next raise.
    EXPECT_EQ(event.Count(), 1u);
    event.Invoke(2);
    EXPECT_EQ(receivedCalls, 3) << "only the live receiver was called";
    EXPECT_EQ(stays.calls, 2);
}

TEST_F(BoundHandlers, AnyHandlerCanBeBoundToALife) {
    int calls = 0;
    Receiver& owner = MakeReceiver();
    event.Add(owner.Life(), [&](int) { ++calls; });
    event.Assign(owner.Life(), [&](int) { calls += 10; });  // replaces, still bound
    event.Invoke(0);
    EXPECT_EQ(calls, 10);
    DestroyNow(owner);
    event.Invoke(0);
    EXPECT_EQ(calls, 10);
    EXPECT_TRUE(event.Empty());
}

TEST_F(BoundHandlers, AHandlerBoundToOnePooledLifeEndsWithThatLife) {
    int calls = 0;
    Engine::SceneObject& copy = world.CreateObject("copy");
    copy.SetPooled(true);
    event.Add(Engine::LifeBinding::Current(copy.Life()), [&](int) { ++calls; });
    const auto whole = event.Add(copy.Life(), [&](int) { calls += 100; });
    event.Invoke(0);
    copy.SetActive(false);  // back to its pool
    copy.SetActive(true);   // its next use
    event.Invoke(0);
    // The first raise adds 1 + 100, the second only 100.
    EXPECT_EQ(calls, 201) << "the whole-existence handler stays, the one-life handler went";
    // `event` belongs to the fixture and outlives `calls`, which this handler captures by
    // reference.
    event.Remove(whole);
}

}  // namespace
