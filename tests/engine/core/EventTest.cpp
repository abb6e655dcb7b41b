#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace {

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
    event.Remove(&a, &Listener::OnPing);
    event.Invoke(0);
    EXPECT_EQ(out, (std::vector<std::string>{"a0", "x0"}));
}

TEST(EventTest, HandlersChangedWhileRaisingTakeEffectSafely) {
    std::vector<std::string> out;
    Engine::Event<> event;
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
    event.Add([&] { event.Assign([&] { out.push_back("assigned"); }); });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(out, (std::vector<std::string>{"assigned"}));
}

}  // namespace
