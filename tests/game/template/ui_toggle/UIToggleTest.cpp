/*
 * Checks that a toggle group keeps one toggle current, and that a two-way switch built on such a
 * group follows its value. Toggles point to their group, and showing one hides the one that was
 * current, either by its object's active flag or through an effect if it has one. The groups are
 * wired between BeginBuild and EndBuild, so each toggle knows its group before it starts up; the
 * test of a toggle without a group leaves that out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ProcessTest.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/template/ui_toggle/UIToggle.h"
#include "game/template/ui_toggle/UIToggleEffect.h"
#include "game/template/ui_toggle/UIToggleGroup.h"
#include "game/template/ui_toggle/UIToggleSwitch.h"

namespace {

using UISystems::UIToggle;
using UISystems::UIToggleGroup;
using UISystems::UIToggleSwitch;

// An effect that counts its calls instead of hiding anything.
struct CountingEffect : UISystems::UIToggleEffect {
    // Leaves the object's active flag alone, which lets a test tell the effect's path from the
    // default one.
    void Visable() override { ++shown; }
    void Disable() override { ++hidden; }
    int shown = 0;
    int hidden = 0;
};

// A group of three toggles built in one go, as a scene builds them.
struct ToggleGroupFixture : ProcessTest {
    ToggleGroupFixture() {
        world.BeginBuild();
        group = &world.CreateObject("Group").AddComponent<UIToggleGroup>();
        for (const char* name : {"A", "B", "C"}) {
            UIToggle& t = world.CreateObject(name, &group->GetTransform()).AddComponent<UIToggle>();
            t.group = group;
            toggles.push_back(&t);
        }
        world.EndBuild();
    }
    bool Active(int i) const { return toggles[static_cast<size_t>(i)]->Object().ActiveSelf(); }
    Engine::World world;
    UIToggleGroup* group = nullptr;
    std::vector<UIToggle*> toggles;
};

TEST_F(ToggleGroupFixture, TheFirstActiveToggleShowsAndTheOthersHideThemselves) {
    // All three objects are created active, so the choice falls on the first and the other two
    // must have been switched off during start-up.
    EXPECT_EQ(group->Current(), toggles[0]);
    EXPECT_TRUE(Active(0));
    EXPECT_FALSE(Active(1));
    EXPECT_FALSE(Active(2));
}

TEST_F(ToggleGroupFixture, ChangingTheTabShowsOneAndHidingTheCurrentLeavesNone) {
    toggles[2]->Show();
    EXPECT_EQ(group->Current(), toggles[2]);
    EXPECT_FALSE(Active(0));
    EXPECT_TRUE(Active(2));
    EXPECT_TRUE(toggles[2]->Visible());
    toggles[1]->Hide();  // not the current one: only hidden again
    EXPECT_EQ(group->Current(), toggles[2]);
    toggles[2]->Hide();
    EXPECT_EQ(group->Current(), nullptr);
    EXPECT_FALSE(Active(2));
}

TEST_F(ToggleGroupFixture, AnEffectShowsAndHidesInsteadOfTheObject) {
    auto& effect = toggles[1]->Object().AddComponent<CountingEffect>();
    toggles[1]->effect = &effect;
    toggles[1]->Show();
    EXPECT_EQ(effect.shown, 1);
    // Toggle B was hidden at start-up, before it had an effect. Show now calls the effect and
    // leaves the flag false.
    EXPECT_FALSE(Active(1)) << "the effect decides";
    toggles[0]->Show();
    // Showing A hides B as the previous current one, and that too goes through the effect.
    EXPECT_EQ(effect.hidden, 1);
}

TEST(UIToggle, WithoutAGroupItIsLoggedAndDoesNothingElse) {
    Engine::LogCapture log;
    Engine::World world;
    UIToggle& lone = world.CreateObject("Lone Tab").AddComponent<UIToggle>();
    // The object is made outside a build block, so the toggle starts up inside AddComponent, and
    // the error is there before any call to it.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "sg toggle group null Lone Tab"));
    lone.Show();
    lone.Hide();
    EXPECT_TRUE(lone.Object().ActiveSelf());
}

TEST(UIToggleSwitch, ASwitchShowsTheHalfOfItsValueAndTellsEveryChange) {
    Engine::World world;
    world.BeginBuild();
    auto& group = world.CreateObject("Switch").AddComponent<UIToggleGroup>();
    auto& sw = group.Object().AddComponent<UIToggleSwitch>();
    UIToggle& on = world.CreateObject("On", &group.GetTransform()).AddComponent<UIToggle>();
    UIToggle& off = world.CreateObject("Off", &group.GetTransform()).AddComponent<UIToggle>();
    on.group = &group;
    off.group = &group;
    sw.ToggleOn = &on;
    sw.ToggleOff = &off;
    world.EndBuild();
    std::vector<bool> told;
    // Added after the build, so the record holds only the calls made below and not what happened
    // at start-up.
    sw.OnChangeValue.Add([&](bool v) { told.push_back(v); });
    EXPECT_TRUE(sw.value);
    EXPECT_TRUE(on.Visible());

    sw.SetValue(false);
    EXPECT_FALSE(sw.value);
    EXPECT_FALSE(on.Visible());
    EXPECT_TRUE(off.Visible());
    // The value is already false, yet listeners are told again: three calls give the three entries
    // checked at the end.
    sw.SetValue(false);
    sw.SetValue(true);
    EXPECT_TRUE(on.Visible());
    EXPECT_FALSE(off.Visible());
    EXPECT_EQ(told, (std::vector<bool>{false, false, true}));
}

}  // namespace
