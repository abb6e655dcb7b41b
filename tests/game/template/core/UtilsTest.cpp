/*
 * Checks how canvas groups are faded in and out by the shared UI helpers, and which clock those
 * fades follow. The fixture builds a bare game run with three hidden groups under one canvas, and
 * Seconds advances the loop by the matching number of frames. The touch flags change inside the
 * call, while alpha moves over 0.6 s, so the tests look at the flags at once and at alpha after
 * stepping. The time scale is global state that two of the tests change, and the fixture's
 * destructor sets it back to 1.
 */
#include <gtest/gtest.h>
#include "ProcessTest.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameMain.h"

#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/runtime/MainLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/tween/Tweens.h"
#include "game/GameRuntime.h"
#include "game/template/core/Utils.h"

namespace {

using Engine::Ui::CanvasGroup;
using Engine::Ui::Tweens;
using UISystems::Utils;

// Three screens under one canvas, the UI tweens running in frames of 1/60 s.
struct CanvasGroupFades : ProcessTest {
    // The body runs after the members are initialised, so the canvas already exists. The groups
    // start transparent and closed to touches, so anything visible or tappable later comes from
    // the call under test.
    CanvasGroupFades() {
        for (const char* name : {"A", "B", "C"}) {
            Engine::Ui::Rectangle& rect = Engine::Ui::CreateElement(name, canvas);
            CanvasGroup& group = rect.Object().AddComponent<CanvasGroup>();
            group.SetAlpha(0.0f);
            group.SetInteractable(false);
            group.SetBlocksTouches(false);
            groups.emplace_back(&group);
        }
    }
    // The time scale is static and outlives the fixture; a test that stops it, or fails before
    // restoring it, would otherwise freeze game time for the tests after it.
    ~CanvasGroupFades() override { Engine::Clock::SetTimeScale(1.0f); }
    void Seconds(double seconds) {
        // Rounds to the nearest frame: adding 0.5 keeps a product that lands just below a whole
        // number, such as 20.9999, from being cut to 20.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            loop.RunFrame();
        }
    }
    CanvasGroup& At(size_t i) { return *groups[i]; }

    // Must stay the first member: the references below are bound from it, and the canvas is
    // created in its world. Members are initialised in the order they are declared.
    Lanehold::GameRuntime run{Lanehold::GameRunSettings::Bare()};
    Engine::World& world = run.GetWorld();
    Engine::MainLoop& loop = run.Loop();
    Engine::PhysicsWorld& physics = run.Physics();
    Engine::Ui::Canvas& canvas = Engine::Ui::CreateCanvas(world, "Canvas");
    std::vector<Engine::Ref<CanvasGroup>> groups;
};

TEST_F(CanvasGroupFades, EnableFadesInOnRealTimeAndTakesTouchesAtOnce) {
    Engine::Clock::SetTimeScale(0.0f);  // real time runs on regardless
    Utils::EnableCG(&At(0), true);
    // The second argument decides whether touches are blocked; the group becomes interactable and
    // fades in either way.
    Utils::EnableCG(&At(1), false);
    EXPECT_TRUE(At(0).Interactable());
    EXPECT_TRUE(At(0).BlocksTouches());
    EXPECT_TRUE(At(1).Interactable());
    EXPECT_FALSE(At(1).BlocksTouches()) << "raycast blocking follows the flag";
    EXPECT_LT(At(0).Alpha(), 0.1f);
    // Half of the 0.6 s fade, so alpha is near 0.5. The next 0.35 s add up to 0.65 s, past the
    // end, where alpha must be exactly 1.
    Seconds(0.3);
    EXPECT_NEAR(At(0).Alpha(), 0.5f, 0.05f);
    Seconds(0.35);
    EXPECT_EQ(At(0).Alpha(), 1.0f);
    EXPECT_EQ(At(1).Alpha(), 1.0f);
}

TEST_F(CanvasGroupFades, DisableRefusesTouchesAtOnceAndFadesOnGameTime) {
    At(0).SetAlpha(1.0f);
    At(0).SetInteractable(true);
    At(0).SetBlocksTouches(true);
    Utils::DisableCG(&At(0));
    EXPECT_FALSE(At(0).Interactable());
    EXPECT_FALSE(At(0).BlocksTouches());
    EXPECT_EQ(At(0).Alpha(), 1.0f) << "still on its way out";
    Seconds(0.3);
    EXPECT_NEAR(At(0).Alpha(), 0.5f, 0.05f);

    // Game time stopped, the fade waits for it.
    Engine::Clock::SetTimeScale(0.0f);
    // Taken after the time scale is 0, then compared for equality: a full second of frames may not
    // move the fade at all. The remaining half finishes once time runs again.
    const float halfway = At(0).Alpha();
    Seconds(1.0);
    EXPECT_EQ(At(0).Alpha(), halfway);
    Engine::Clock::SetTimeScale(1.0f);
    Seconds(0.35);
    EXPECT_EQ(At(0).Alpha(), 0.0f);
}

TEST_F(CanvasGroupFades, ANewFadeReplacesTheRunningOneButLeavesOtherTweensAlone) {
    Engine::Ui::Rectangle& rect = *At(0).Object().GetComponent<Engine::Ui::Rectangle>();
    // A tween of 1 s on the same object but not a fade. It shows whether replacing the fade kills
    // too much.
    Tweens::AnchorToY(rect, 100.0f, 1.0f);
    Utils::EnableCG(&At(0), true);
    Seconds(0.3);
    Utils::DisableCG(&At(0));
    // Alpha must go from about 0.5 to 0 here. A fade-in left running would end in the same span
    // and pull alpha back towards 1. The move has then run about 1 s, and the 0.2 s below take it
    // past its end.
    Seconds(0.7);
    EXPECT_EQ(At(0).Alpha(), 0.0f) << "the fade-in does not come back";
    EXPECT_GT(rect.AnchoredPosition().y, 50.0f) << "the screen's own tween runs on";
    Seconds(0.2);
    EXPECT_EQ(rect.AnchoredPosition().y, 100.0f);
}

TEST_F(CanvasGroupFades, HideAllShowsTheOneAndHidesTheRest) {
    // Makes the second group fully visible first, so that hiding it is a real change; the first is
    // already hidden and must simply stay so.
    At(1).SetAlpha(1.0f);
    At(1).SetInteractable(true);
    At(1).SetBlocksTouches(true);
    Utils::HideAllCGs(groups, &At(2));
    Seconds(0.7);
    EXPECT_EQ(At(0).Alpha(), 0.0f);
    EXPECT_EQ(At(1).Alpha(), 0.0f);
    EXPECT_FALSE(At(1).Interactable());
    EXPECT_EQ(At(2).Alpha(), 1.0f);
    EXPECT_TRUE(At(2).Interactable());
    EXPECT_TRUE(At(2).BlocksTouches());

    // None to show: everything goes; unset entries are passed over.
    std::vector<Engine::Ref<CanvasGroup>> withAGap = groups;
    // The gap sits after the first entry, so the groups behind it prove that the helper skips a
    // null and goes on.
    withAGap.insert(withAGap.begin() + 1, nullptr);
    Utils::HideAllCGs(withAGap, nullptr);
    Seconds(0.7);
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(At(i).Alpha(), 0.0f) << i;
        EXPECT_FALSE(At(i).BlocksTouches()) << i;
    }
    // There is nothing to compare: the test passes if both calls return when given no group.
    Utils::EnableCG(nullptr, true);
    Utils::DisableCG(nullptr);
}

}  // namespace
