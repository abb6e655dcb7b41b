/*
 * Checks UI tweens, sequences and easing curves by stepping a headless main loop and reading the
 * animated values after a known number of frames. Callbacks append words to a shared journal,
 * which shows both whether and in what order they ran. Sixty frames are one second, so durations
 * turn directly into frame counts. Tweens follow game time unless set to real time, which matters
 * because several tests stop the game clock. The easing tests at the end call the curve function
 * alone, without a loop.
 */
#include <gtest/gtest.h>
#include "ProcessTest.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameMain.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/runtime/MainLoop.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Label.h"
#include "engine/ui/tween/Tweens.h"
#include "tests/engine/runtime/HeadlessRuntime.h"

namespace {

using namespace Engine::Ui;

// Frames of 1/60 s; the UI tweens advance in the loop's per-frame phase.
struct UiTweens : ProcessTest {
    UiTweens() {}
    // The time scale is static state that outlives the fixture. Without this reset, a test that
    // stops game time would leave it stopped for the next one in the same process.
    ~UiTweens() override { Engine::Clock::SetTimeScale(1.0f); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            loop.RunFrame();
        }
    }

    // Declared before the runtime, so it is destroyed after it: callbacks still held by pending
    // tweens never outlive the vector they write to.
    std::vector<std::string> journal;
    Engine::Testing::HeadlessRuntime run;
    Engine::World& world = run.world;
    Engine::MainLoop& loop = run.loop;
    Engine::PhysicsWorld& physics = run.physics;
    // Order matters from here on: the canvas needs the world, the panel needs the canvas and the
    // group needs the panel.
    Canvas& canvas = CreateCanvas(world, "Canvas");
    Rectangle& panel = CreateElement("Panel", canvas);
    CanvasGroup& group = panel.Object().AddComponent<CanvasGroup>();
};

TEST_F(UiTweens, RealTimeFadeRunsWhileGameTimeIsStopped) {
    Engine::Clock::SetTimeScale(0.0f);
    group.SetAlpha(0.0f);
    Rectangle& other = CreateElement("Other", canvas);
    CanvasGroup& frozen = other.Object().AddComponent<CanvasGroup>();
    Tweens::Fade(group, 1.0f, 0.6f).SetRealTime();
    Tweens::Fade(frozen, 0.0f, 0.6f);
    // 18 frames are 0.3 s, half of the 0.6 s fade. The second 18 finish the real-time fade, while
    // the other has not left its starting alpha of 1.
    Frames(18);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
    EXPECT_EQ(frozen.Alpha(), 1.0f);
    Frames(18);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_EQ(frozen.Alpha(), 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the frozen one waits for game time
}

TEST_F(UiTweens, SequenceRunsItsStepsInOrder) {
    Engine::Transform& card = panel.GetTransform();
    std::vector<float> scales;
    auto seq = Tweens::Sequence();
    seq.Then(Tweens::Scale(card, 1.1f, 0.1f).SetEase(Easing::OutSine))
        .ThenCall([&] { journal.push_back("peak"); })
        .Then(Tweens::Scale(card, 1.0f, 0.1f).SetEase(Easing::InSine))
        .ThenCall([&] { journal.push_back("back"); })
        .OnDone([&] { journal.push_back("done"); });
    // The calls take no time, so only the two scale steps count.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.2f);
    // Two steps of 0.1 s are 12 frames; the thirteenth leaves room for rounding in the summed
    // frame times.
    for (int i = 0; i < 13; ++i) {
        loop.RunFrame();
        scales.push_back(card.LocalScale().x);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"peak", "back", "done"}));
    // Up to 1.1 at 0.1 s (frame 6), then down again; the second step starts from 1.1.
    EXPECT_FLOAT_EQ(scales[5], 1.1f);
    for (size_t i = 1; i < 6; ++i) {
        EXPECT_GT(scales[i], scales[i - 1]) << i;
    }
    for (size_t i = 7; i < 12; ++i) {
        EXPECT_LT(scales[i], scales[i - 1]) << i;
    }
    EXPECT_FLOAT_EQ(scales[12], 1.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(UiTweens, JoinedStepsRunTogetherAndStartFromTheValueWhenReached) {
    // The rising notice: pop to 1.2, then rise to y 250 while fading out, then hide.
    auto& label = Create<Label>("Notice", canvas);
    Rectangle& rect = *label.Rect();
    label.GetTransform().SetLocalScale(glm::vec3(0.0f));
    auto seq = Tweens::Sequence();
    seq.Then(Tweens::Scale(label.GetTransform(), 1.2f, 0.2f).SetEase(Easing::OutBack))
        .Then(Tweens::AnchorToY(rect, 250.0f, 2.0f).SetEase(Easing::OutQuad))
        .With(Tweens::Fade(label, 0.0f, 2.0f))
        .ThenCall([&] { label.Object().SetActive(false); });
    // The joined fade starts with the rise and lasts as long, so it adds nothing: 0.2 + 2.0 = 2.2
    // s.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.2f);
    rect.SetAnchoredPosition(glm::vec2(0.0f, 40.0f));  // moved before the rise starts
    Frames(12);
    EXPECT_FLOAT_EQ(label.GetTransform().LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(label.Alpha(), 1.0f);
    Frames(60);  // 1 s into the rise
    // The rise must start from 40, the value when the step is reached, and not from the value when
    // the tween was made. Halfway through, out-quad gives 0.75, so y is 40 + 210 * 0.75 = 197.5.
    EXPECT_NEAR(rect.AnchoredPosition().y, 40.0f + 210.0f * 0.75f, 0.5f);
    EXPECT_NEAR(label.Alpha(), 0.5f, 0.01f);
    EXPECT_TRUE(label.Object().ActiveSelf());
    Frames(60);
    EXPECT_EQ(rect.AnchoredPosition().y, 250.0f);
    EXPECT_EQ(label.Alpha(), 0.0f);
    EXPECT_FALSE(label.Object().ActiveSelf());
}

// Insert uses a time measured from the start of the sequence and does not move the end, so the
// following step still starts at 0.5 s. The calls fall at 0.25, 0.5 and 0.75 s.
TEST_F(UiTweens, DelayedStepsAndWaits) {
    auto seq = Tweens::Sequence();
    seq.ThenWait(0.5f)
        .ThenCall([&] { journal.push_back("a"); })
        .Insert(0.25f, Tweens::DelayedCall(0.0f, [&] { journal.push_back("inserted"); }))
        .Then(Tweens::DelayedCall(0.25f, [&] { journal.push_back("b"); }));
    Frames(14);  // 0.233 s
    EXPECT_TRUE(journal.empty());
    Frames(2);
    EXPECT_EQ(journal, std::vector<std::string>{"inserted"});
    Frames(45);  // 1.0 s
    EXPECT_EQ(journal, (std::vector<std::string>{"inserted", "a", "b"}));
}

// The panel has two tweens, one reached through its transform and one through its group, and
// killing by either component must end both. A plain kill leaves the value where it was and does
// not run the done callback, so "scale" never reaches the journal.
TEST_F(UiTweens, KillByTargetStopsOnlyThatObjectsTweens) {
    Rectangle& other = CreateElement("Other", canvas);
    Tweens::Scale(panel.GetTransform(), 2.0f, 1.0f).OnDone([&] { journal.push_back("scale"); });
    Tweens::Fade(group, 0.0f, 1.0f);
    Tweens::Scale(other.GetTransform(), 3.0f, 1.0f).OnDone([&] { journal.push_back("other"); });
    Frames(30);
    const float half = panel.GetTransform().LocalScale().x;
    EXPECT_TRUE(Tweens::IsTweening(panel.Object()));
    EXPECT_EQ(Tweens::Kill(group), 2);  // a component names its object
    EXPECT_FALSE(Tweens::IsTweening(panel.Object()));
    // With the first 30 this makes 70 frames, enough for the other object's 1 s tween to finish.
    Frames(40);
    EXPECT_EQ(panel.GetTransform().LocalScale().x, half);
    EXPECT_EQ(other.GetTransform().LocalScale().x, 3.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"other"});
}

TEST_F(UiTweens, KillWithCompleteJumpsToTheEnd) {
    auto t = Tweens::Fade(group, 0.2f, 1.0f).OnDone([&] { journal.push_back("done"); });
    Frames(3);
    // Passing true applies the end value and runs the done callback before returning, so no
    // further frame is needed.
    t.Kill(true);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.2f);
    EXPECT_EQ(journal, std::vector<std::string>{"done"});
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);  // a stale handle does nothing
    EXPECT_EQ(journal.size(), 1u);
}

// Killing a sequence while its own callback is running must neither repeat the callback nor upset
// the update in progress. The call started inside it has no delay, yet it must wait for frame 13
// instead of running within frame 12.
TEST_F(UiTweens, SequenceKilledFromItsOwnDoneCallback) {
    SequenceHandle seq = Tweens::Sequence();
    seq.Then(Tweens::Scale(panel.GetTransform(), 1.1f, 0.1f))
        .Then(Tweens::Scale(panel.GetTransform(), 1.0f, 0.1f))
        .OnDone([&] {
            seq.Kill();
            // A tween started here gets a reused slot only after this step.
            Tweens::DelayedCall(0.0f, [&] { journal.push_back("next"); });
            journal.push_back("done");
        });
    Frames(12);  // 0.2 s
    EXPECT_EQ(journal, std::vector<std::string>{"done"});
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"done", "next"}));
    EXPECT_FALSE(seq.IsActive());
}

// Destroying the object drops its tween without the done callback, even though the 0.5 s would
// long have passed in the 65 frames.
TEST_F(UiTweens, DestroyedTargetEndsTheTweenSilently) {
    Tweens::Scale(panel.GetTransform(), 2.0f, 0.5f).OnDone([&] { journal.push_back("done"); });
    Frames(5);
    world.Destroy(panel.Object());
    Frames(60);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(UiTweens, DelayedCallsOnBothClocks) {
    // A call without delay fires on the first frame even with game time stopped. The 4 s real-time
    // call needs 240 frames, which is 1 + 239, and the 1 s game call gets its 60 frames only after
    // the scale is back at 1.
    Tweens::DelayedCall(0.0f, [&] { journal.push_back("now"); });
    Tweens::DelayedCall(4.0f, [&] { journal.push_back("real"); }).SetRealTime();
    Tweens::DelayedCall(1.0f, [&] { journal.push_back("game"); });
    Engine::Clock::SetTimeScale(0.0f);
    loop.RunFrame();
    EXPECT_EQ(journal, std::vector<std::string>{"now"});
    Frames(239);
    EXPECT_EQ(journal, (std::vector<std::string>{"now", "real"}));
    Engine::Clock::SetTimeScale(1.0f);
    Frames(60);
    EXPECT_EQ(journal, (std::vector<std::string>{"now", "real", "game"}));
}

TEST_F(UiTweens, DelayHoldsTheStartValueUntilItEnds) {
    panel.GetTransform().SetLocalScale(glm::vec3(1.0f));
    auto t = Tweens::Scale(panel.GetTransform(), 0.5f, 0.5f).SetDelay(0.5f).SetRealTime();
    Frames(15);
    panel.GetTransform().SetLocalScale(glm::vec3(2.0f));  // changed during the delay
    Frames(15);
    // At 30 frames the delay has just ended and the start value is read now, as 2.0. After another
    // 0.25 s, half of the duration, the scale is midway between 2.0 and 0.5, at 1.25.
    EXPECT_NEAR(panel.GetTransform().LocalScale().x, 2.0f, 1e-5f);
    Frames(15);
    EXPECT_NEAR(panel.GetTransform().LocalScale().x, 1.25f, 0.01f);
    // Elapsed time includes the delay: 0.5 + 0.25 s.
    EXPECT_NEAR(t.Elapsed(), 0.75f, 1e-3f);
}

TEST_F(UiTweens, EndlessYoyoPulse) {
    Engine::Transform& hand = panel.GetTransform();
    // A loop count of -1 repeats without end. Yoyo runs alternate loops backwards, so a full cycle
    // is 60 frames: 1.2 at frame 30, 1.0 at 60 and 1.1 at 75.
    auto t = Tweens::Scale(hand, 1.2f, 0.5f).SetLoops(-1, LoopMode::Yoyo);
    Frames(30);
    EXPECT_FLOAT_EQ(hand.LocalScale().x, 1.2f);
    Frames(30);
    EXPECT_NEAR(hand.LocalScale().x, 1.0f, 1e-4f);
    Frames(15);
    EXPECT_NEAR(hand.LocalScale().x, 1.1f, 1e-3f);
    Frames(600);
    EXPECT_TRUE(t.IsActive());
    Tweens::Kill(hand);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(UiTweens, SequenceEasedAsAWhole) {
    // The tutorial hole: to 50x over 0.1 s then back over 1.3 s, the whole eased out-quad.
    Engine::Transform& hole = panel.GetTransform();
    auto seq = Tweens::Sequence();
    seq.Then(Tweens::Scale(hole, 50.0f, 0.1f))
        .Then(Tweens::Scale(hole, 1.0f, 1.3f))
        .SetEase(Easing::OutQuad)
        .OnDone([&] { journal.push_back("unlock"); });
    Frames(42);  // 0.7 s of 1.4: the eased timeline is at 1.05 s, in the second step
    // The ease bends the timeline of the whole sequence: half the time gives 0.75 of the way, 0.75
    // * 1.4 = 1.05 s. That is 0.95 s into the second step, so the scale is about 14.19.
    const float expected = 50.0f + (1.0f - 50.0f) * (1.05f - 0.1f) / 1.3f;
    EXPECT_NEAR(hole.LocalScale().x, expected, 0.05f);
    Frames(42);
    EXPECT_EQ(hole.LocalScale().x, 1.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"unlock"});
}

// A tween belongs to at most one sequence. The first keeps it and the second stays empty, with a
// duration of 0.
TEST_F(UiTweens, TweenInTwoSequencesIsRefused) {
    auto t = Tweens::Scale(panel.GetTransform(), 2.0f, 0.5f);
    auto a = Tweens::Sequence();
    auto b = Tweens::Sequence();
    a.Then(t);
    b.Then(t);
    EXPECT_FLOAT_EQ(a.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(b.Duration(), 0.0f);
}

TEST(UiEasing, EndpointsAreExact) {
    // Relies on Spring being the last enumerator and on values without gaps; an easing added after
    // it would not be covered.
    for (int i = 0; i <= static_cast<int>(Easing::Spring); ++i) {
        const auto e = static_cast<Easing>(i);
        EXPECT_NEAR(EaseValue(e, 0.0f), 0.0f, 1e-6f) << i;
        EXPECT_NEAR(EaseValue(e, 1.0f), 1.0f, 1e-6f) << i;
        EXPECT_EQ(EaseValue(e, -1.0f), EaseValue(e, 0.0f)) << i;  // clamped
        EXPECT_EQ(EaseValue(e, 2.0f), EaseValue(e, 1.0f)) << i;
    }
}

TEST(UiEasing, PointsOnTheCurves) {
    struct Case {
        Easing easing;
        float t;
        float value;
    };
    const float pi = 3.14159265f;
    const Case cases[] = {
        {Easing::Linear, 0.3f, 0.3f},
        {Easing::InSine, 0.5f, 1.0f - std::cos(pi / 4.0f)},
        {Easing::OutSine, 0.5f, std::sin(pi / 4.0f)},
        {Easing::InOutSine, 0.5f, 0.5f},
        {Easing::InQuad, 0.5f, 0.25f},
        {Easing::OutQuad, 0.5f, 0.75f},
        {Easing::InOutQuad, 0.25f, 0.125f},
        {Easing::OutCubic, 0.5f, 0.875f},
        {Easing::InOutCubic, 0.75f, 0.9375f},
        {Easing::OutQuint, 0.5f, 1.0f - 1.0f / 32.0f},
        {Easing::InExpo, 0.5f, 1.0f / 32.0f},
        {Easing::OutBack, 0.5f, 1.0f + 0.25f * (-2.70158f * 0.5f + 1.70158f)},
        {Easing::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Easing::OutBounce, 0.5f, 7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f},
        {Easing::InOutBounce, 0.5f, 0.5f},
        {Easing::OutElastic, 0.5f,
         1.0f + std::pow(2.0f, -5.0f) * std::sin((0.5f - 0.075f) * 2.0f * pi / 0.3f)},
        // The spring at the middle: (sin(0.5π(0.2 + 2.5/8))·0.5^2.2 + 0.5)·1.6.
        {Easing::Spring, 0.5f,
         (std::sin(0.5f * pi * (0.2f + 2.5f * 0.125f)) * std::pow(0.5f, 2.2f) + 0.5f) * 1.6f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EaseValue(c.easing, c.t), c.value, 1e-5f) << static_cast<int>(c.easing);
    }
}

// Endpoint checks cannot see what happens in between, so 101 samples look for a peak above 1.05.
// By 0.99 the curve must be within 0.05 of its end, or the last frame would jump visibly.
TEST(UiEasing, SpringOvershootsThenSettles) {
    float peak = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        peak = std::max(peak, EaseValue(Easing::Spring, i / 100.0f));
    }
    EXPECT_GT(peak, 1.05f);
    EXPECT_NEAR(EaseValue(Easing::Spring, 0.99f), 1.0f, 0.05f);
}

}  // namespace
