/*
 * Covers the tween runner itself: registration in the per-phase slot arrays, delays, clocks,
 * pausing, killing, completion, collections and easing. Tweens are started through the static
 * Tween calls, and the tests then advance time with Frame or Pass and look at callback results,
 * slot contents and counts. Because the runner is static state, the fixture sets it up anew before
 * a test and closes the tween collection afterwards. Many callbacks capture test locals by
 * reference, so a tween must have ended, or must not be run again, once those locals are gone.
 */
#include "game/gameplay/extra_components/tween/Tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/media/Curve.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/TweenCaseCollection.h"
#include "game/gameplay/extra_components/tween/TweenCaseDefault.h"
#include "game/gameplay/extra_components/tween/TweenInitModule.h"
#include "tests/game/gameplay/extra_components/tween/TweenFixture.h"

namespace Korvex::DGTween {
namespace {

class TweenTest : public Testing::TweenFixture {};

// A case whose target can vanish, as a property tween's object can be destroyed.
class TargetCase : public TweenCase {
  public:
    bool targetAlive = true;
    int invokes = 0;
    // Asked before Invoke in a pass: a false answer gets the case killed, with no further Invoke
    // and no completion callbacks.
    bool Validate() override { return targetAlive; }
    void Invoke(float) override { ++invokes; }
    void DefaultComplete() override {}
};

TEST_F(TweenTest, DelayedInterpolationStartsInThePassAfterTheDelayIsReached) {
    std::vector<std::pair<int, float>> values;
    int pass = 0;
    Tween::DoFloat(
        0, 10, 1, [&](float v) { values.emplace_back(pass, v); }, 0.5f);
    for (pass = 1; pass <= 4; ++pass) {
        Frame(0.3);
    }
    // Passes 1 and 2 accumulate 0.6 s of delay; pass 3 advances by its whole 0.3 s (the 0.1 s
    // over the delay is not carried over).
    ASSERT_EQ(values.size(), 2u);
    // With the 0.1 s surplus carried over, these values would be 4 and 7 instead of 3 and 6.
    EXPECT_EQ(values[0].first, 3);
    EXPECT_NEAR(values[0].second, 3.0f, 1e-5f);
    EXPECT_EQ(values[1].first, 4);
    EXPECT_NEAR(values[1].second, 6.0f, 1e-5f);
}

// A delay of zero or less runs the callback inside the call itself and leaves nothing to register.
// The result is then null, so a caller that wants to chain on it has to check first.
TEST_F(TweenTest, DelayedCallWithoutDelayRunsAtOnceAndReturnsNone) {
    for (float delay : {0.0f, -1.0f}) {
        int calls = 0;
        EXPECT_EQ(Tween::DelayedCall(delay, [&] { ++calls; }), nullptr);
        EXPECT_EQ(calls, 1) << delay;
    }
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 0);
}

// The call fires in the first pass whose summed time is at least the delay. Frames of 0.25 s hit
// 0.5 exactly in pass 2, while frames of 0.2 s stand at 0.4 after pass 2 and need pass 3.
TEST_F(TweenTest, DelayedCallRunsInThePassWhoseDeltasReachTheDelay) {
    struct Case {
        double frame;
        int expectedPass;
    };
    for (const Case& c : {Case{0.25, 2}, Case{0.2, 3}, Case{0.125, 4}, Case{0.3, 2}}) {
        int calledIn = 0;
        int pass = 0;
        auto call = Tween::DelayedCall(0.5f, [&] { calledIn = pass; });
        ASSERT_NE(call, nullptr);
        // Five passes cover the slowest row, so the call has ended before calledIn and pass, which
        // it holds by reference, go out of scope.
        for (pass = 1; pass <= 5; ++pass) {
            Frame(c.frame);
        }
        EXPECT_EQ(calledIn, c.expectedPass) << "frames of " << c.frame;
        EXPECT_FALSE(call->isActive);
        EXPECT_EQ(call->activeId, -1);
    }
}

TEST_F(TweenTest, ZeroTimeScaleFreezesScaledTweensAndUnscaledOnesRunOn) {
    float scaled = -1;
    float unscaled = -1;
    int scaledCalls = 0;
    int unscaledCalls = 0;
    Tween::DoFloat(0, 1, 1, [&](float v) { scaled = v; });
    Tween::DoFloat(
        0, 1, 1, [&](float v) { unscaled = v; }, 0, true);
    Tween::DelayedCall(0.4f, [&] { ++scaledCalls; });
    Tween::DelayedCall(
        0.4f, [&] { ++unscaledCalls; }, true);

    Engine::Clock::SetTimeScale(0);
    Frame(0.25);
    Frame(0.25);
    // Still the initial -1: without scaled time the value callback is not run at all, not even
    // with the start value 0.
    EXPECT_EQ(scaled, -1.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-6f);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(unscaledCalls, 1);

    Engine::Clock::SetTimeScale(1);
    Frame(0.25);
    // Time spent frozen is not caught up. The tween has seen 0.25 s, not the 0.75 s that passed
    // unscaled.
    EXPECT_NEAR(scaled, 0.25f, 1e-6f);
}

TEST_F(TweenTest, KillingFromTheOwnCompletionCallbackIsHarmless) {
    int completions = 0;
    std::shared_ptr<TweenCase> tween;
    tween = Tween::DoFloat(0, 1, 0.1f, [](float) {});
    // The lambda captures the variable by reference and kills the case while its callbacks are
    // running. The second frame shows that the late kill neither repeats the completion nor upsets
    // the count.
    tween->OnComplete([&] {
        ++completions;
        tween->Kill();
    });
    Frame(0.2);
    Frame(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 0);
    EXPECT_TRUE(tween->isKilling);
}

TEST_F(TweenTest, KillingADelayedTweenRemovesItWithoutCompletion) {
    int completions = 0;
    int values = 0;
    auto tween = Tween::DoFloat(
        0, 1, 0.1f, [&](float) { ++values; }, 1.0f);
    tween->OnComplete([&] { ++completions; });
    Frame(0.2);
    tween->Kill();
    // The slot is given up at the end of the next pass, not at once.
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 1);
    Frame(0.2);
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 0);
    // Two more seconds, well past the 1 s delay plus the 0.1 s duration, so a surviving tween
    // would have reported by now.
    for (int i = 0; i < 10; ++i) {
        Frame(0.2);
    }
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(values, 0);
}

TEST_F(TweenTest, ATweenThatKillsItselfWhileApplyingItsLastValueDoesNotComplete) {
    int completions = 0;
    std::shared_ptr<TweenCase> tween;
    // A single 0.2 s frame overruns the 0.1 s duration, so the kill arrives in the same pass that
    // would complete the tween. It has to be noticed between applying the value and completing.
    // The variable is declared beforehand because the lambda refers to it.
    tween = Tween::DoFloat(0, 1, 0.1f, [&](float) { tween->Kill(); });
    tween->OnComplete([&] { ++completions; });
    Frame(0.2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 0);
}

TEST_F(TweenTest, RemovalsLeaveHolesThatTheNextPassCompactsInOrder) {
    std::vector<std::shared_ptr<TweenCase>> cases;
    for (int i = 0; i < 6; ++i) {
        cases.push_back(Tween::DelayedCall(100, [] {}));
    }
    cases[1]->Kill();
    cases[3]->Kill();
    Frame(0.1);
    // Removal empties slots without moving the neighbours, so the count of 4 is lower than the
    // highest used slot. A reader of the array must expect null entries between live cases.
    const auto& slots = Tween::UpdateTweens();
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 4);
    EXPECT_EQ(slots[1], nullptr);
    EXPECT_EQ(slots[3], nullptr);
    EXPECT_EQ(cases[1]->activeId, -1);

    Frame(0.1);
    // Slots 0, 2, 4 and 5 close up to 0 to 3 in their old order. A moved case gets a new activeId,
    // since that number must match its slot for a later removal to hit the right one.
    const std::vector<int> survivors = {0, 2, 4, 5};
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(slots[slot], cases[survivors[slot]]) << slot;
        EXPECT_EQ(slots[slot]->activeId, slot);
    }
    EXPECT_EQ(slots[4], nullptr);
    EXPECT_EQ(slots[5], nullptr);
}

TEST_F(TweenTest, RegisteringAfterRemovalsCompactsFirstAndAppends) {
    std::vector<std::shared_ptr<TweenCase>> cases;
    for (int i = 0; i < 4; ++i) {
        cases.push_back(Tween::DelayedCall(100, [] {}));
    }
    cases[0]->Kill();
    cases[3]->Kill();
    Frame(0.1);
    // The pass left slots 1 and 2 in use with a hole at 0. Registering closes the gap first, so
    // the survivors move to 0 and 1 and the new case takes slot 2, which is the number of cases
    // before it.
    auto added = Tween::DelayedCall(100, [] {});
    const auto& slots = Tween::UpdateTweens();
    EXPECT_EQ(slots[0], cases[1]);
    EXPECT_EQ(slots[1], cases[2]);
    EXPECT_EQ(slots[2], added);
    EXPECT_EQ(added->activeId, 2);
    EXPECT_EQ(slots[3], nullptr);
}

// Fills a phase exactly to its capacity, which must stay silent, then adds one more case, which
// must grow it by 50 and warn once. The late phase starts at 0, so its very first case already
// triggers the growth. The 49 cases after that fill the new room without another message.
TEST_F(TweenTest, OverflowGrowsThePhaseByFiftyWithOneWarning) {
    struct Case {
        TweenType type;
        int capacity;
        std::string label;
    };
    for (const Case& c :
         {Case{TweenType::Update, 300, "update"}, Case{TweenType::FixedUpdate, 30, "fixed"},
          Case{TweenType::LateUpdate, 0, "late"}}) {
        // A new Init for each row gives room to the phase under test alone; the other two get
        // none.
        Tween::Init(c.type == TweenType::Update ? c.capacity : 0,
                    c.type == TweenType::FixedUpdate ? c.capacity : 0,
                    c.type == TweenType::LateUpdate ? c.capacity : 0, false);
        Engine::LogCapture log;
        for (int i = 0; i < c.capacity; ++i) {
            Tween::DelayedCall(
                10, [] {}, false, c.type);
        }
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u) << c.label;
        Tween::DelayedCall(
            10, [] {}, false, c.type);
        const std::string expected = "[Tween]: The amount of the tweens (" + c.label +
                                     ") was adjusted. Current size - " +
                                     std::to_string(c.capacity + 50) +
                                     ". Change the default amount to prevent performance leak!";
        ASSERT_EQ(log.Entries().size(), 1u) << c.label;
        EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Warning);
        EXPECT_EQ(log.Entries()[0].text, expected);
        // Filling the new room warns no more.
        for (int i = 1; i < 50; ++i) {
            Tween::DelayedCall(
                10, [] {}, false, c.type);
        }
        EXPECT_EQ(log.Entries().size(), 1u) << c.label;
        EXPECT_EQ(Tween::TweensCount(c.type), c.capacity + 50);
    }
    EXPECT_EQ(Tween::LateTweens().size(), 50u);
}

TEST_F(TweenTest, The301stPerFrameTweenGrowsTheArrayTo350) {
    Engine::LogCapture log;
    for (int i = 0; i < 301; ++i) {
        Tween::DelayedCall(10, [] {});
    }
    EXPECT_EQ(Tween::UpdateTweens().size(), 350u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Current size - 350."), 1u);
    // Every case still runs after the growth.
    int calls = 0;
    for (const auto& tweenCase : Tween::UpdateTweens()) {
        // 350 slots hold 301 cases, so 49 entries are null and must be skipped.
        if (tweenCase) {
            tweenCase->OnComplete([&] { ++calls; });
        }
    }
    // 41 frames of 0.3 s make 12.3 s, past the 10 s delay of the cases on both sides of the old
    // array end.
    Frame(0.3);
    for (int i = 0; i < 40; ++i) {
        Frame(0.3);
    }
    EXPECT_EQ(calls, 301);
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 0);
}

// The offset is counted from the phase's pass counter at the time of the call, so earlier passes
// make no difference. Offsets 0 and 1 both mean the next pass; offset 3 means the third one from
// now.
TEST_F(TweenTest, NextFrameOffsetsCountPassesOfTheirOwnPhase) {
    struct Case {
        int offset;
        int expectedPass;
    };
    for (TweenType type : {TweenType::Update, TweenType::FixedUpdate, TweenType::LateUpdate}) {
        for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
            Pass(type);  // a few passes before, so the counter is not at its start
            int calledIn = 0;
            int pass = 0;
            ASSERT_NE(Tween::NextFrame([&] { calledIn = pass; }, c.offset, false, type), nullptr);
            for (pass = 1; pass <= 4; ++pass) {
                Pass(type);
            }
            EXPECT_EQ(calledIn, c.expectedPass)
                << "phase " << static_cast<int>(type) << " offset " << c.offset;
        }
    }
}

TEST_F(TweenTest, NextFrameIgnoresPassesOfOtherPhases) {
    int calls = 0;
    Tween::NextFrame([&] { ++calls; }, 1, false, TweenType::LateUpdate);
    Pass(TweenType::Update);
    Pass(TweenType::FixedUpdate);
    EXPECT_EQ(calls, 0);
    Pass(TweenType::LateUpdate);
    EXPECT_EQ(calls, 1);
}

// Values outside the enum are refused in two ways: NextFrame returns null, while DoFloat still
// returns a case, which was never given a slot. Calls chained on that case therefore work but have
// no effect in a pass.
TEST_F(TweenTest, AnUnknownPhaseRegistersNothing) {
    int calls = 0;
    EXPECT_EQ(Tween::NextFrame([&] { ++calls; }, 0, false, static_cast<TweenType>(3)), nullptr);
    auto tween = Tween::DoFloat(
        0, 1, 1, [&](float) { ++calls; }, 0, false, static_cast<TweenType>(-1));
    EXPECT_FALSE(tween->isActive);
    EXPECT_EQ(tween->activeId, -1);
    tween->Kill();  // harmless on a case that never ran
    for (TweenType type : {TweenType::Update, TweenType::FixedUpdate, TweenType::LateUpdate}) {
        Pass(type);
        EXPECT_EQ(Tween::TweensCount(type), 0);
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, CompletionSetsTheResultExactlyThenRunsCallbacksInOrder) {
    std::vector<std::string> events;
    auto tween = Tween::DoFloat(2, 5, 0.5f, [&](float v) { events.push_back(std::to_string(v)); });
    tween->SetEasing(Ease::Type::BackOut);
    tween->OnComplete([&] { events.push_back("first"); });
    tween->OnComplete([&] { events.push_back("second"); });
    Frame(0.3);
    Frame(0.3);
    // Pass 1 value, pass 2 the clamped end value twice (interpolation, then the exact result).
    ASSERT_EQ(events.size(), 5u);
    // Index 1 is the interpolated end value and index 2 the exact result, so callbacks see the
    // final value already applied. They run in the order in which they were added.
    EXPECT_EQ(events[2], std::to_string(5.0f));
    EXPECT_EQ(events[3], "first");
    EXPECT_EQ(events[4], "second");
    EXPECT_TRUE(tween->isCompleted);
}

// The inner tween is registered while the pass is under way, and the same pass still reaches it
// and gives it the full 0.25 s of this frame. A pass must therefore not settle its number of cases
// before it starts.
TEST_F(TweenTest, ATweenStartedByACallbackRunsInTheSamePass) {
    float second = -1;
    Tween::DelayedCall(0.1f, [&] { Tween::DoFloat(0, 1, 1, [&](float v) { second = v; }); });
    Frame(0.25);
    EXPECT_NEAR(second, 0.25f, 1e-6f);
}

// A duration of 0 counts as finished at once, even in a frame of length 0. The callback gets the
// end value twice, first from the interpolation and then as the exact result.
TEST_F(TweenTest, ZeroDurationCompletesInTheFirstPassEvenWithoutTime) {
    std::vector<float> values;
    Tween::DoFloat(0, 1, 0, [&](float v) { values.push_back(v); });
    Frame(0);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0], 1.0f);
    EXPECT_EQ(values[1], 1.0f);
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 0);
}

TEST_F(TweenTest, PhysicsStepPassAdvancesByThePhysicsStep) {
    float scaled = -1;
    float unscaled = -1;
    Tween::DoFloat(
        0, 1, 0.1f, [&](float v) { scaled = v; }, 0, false, TweenType::FixedUpdate);
    Tween::DoFloat(
        0, 1, 0.1f, [&](float v) { unscaled = v; }, 0, true, TweenType::FixedUpdate);
    Engine::Clock::SetTimeScale(0.5f);
    Pass(TweenType::FixedUpdate, 0.3);  // the frame's own length plays no part
    // Half of the 0.02 s step is 0.01 s, a tenth of the duration; the unscaled tween takes the
    // whole step and reaches 0.2. The 0.3 s frame length would have finished both.
    EXPECT_NEAR(scaled, 0.1f, 1e-6f);
    EXPECT_NEAR(unscaled, 0.2f, 1e-6f);
}

TEST_F(TweenTest, PauseSkipsAndResumeContinues) {
    float value = -1;
    auto tween = Tween::DoFloat(0, 1, 1, [&](float v) { value = v; });
    Frame(0.25);
    tween->Pause();
    Frame(0.25);
    EXPECT_NEAR(value, 0.25f, 1e-6f);
    tween->Resume();
    Frame(0.25);
    EXPECT_NEAR(value, 0.5f, 1e-6f);

    Tween::PauseAll();
    Frame(0.25);
    EXPECT_NEAR(value, 0.5f, 1e-6f);
    // PauseAll covers the phases together, while Resume is given one phase. The paused frame adds
    // no progress, so the value goes on from 0.5 to 0.75.
    Tween::Resume(TweenType::Update);
    Frame(0.25);
    EXPECT_NEAR(value, 0.75f, 1e-6f);
}

TEST_F(TweenTest, CompleteFinishesAPausedOrDelayedTweenInItsNextPass) {
    float value = -1;
    int completions = 0;
    auto tween = Tween::DoFloat(
        0, 1, 10, [&](float v) { value = v; }, 5);
    tween->OnComplete([&] { ++completions; });
    tween->Pause();
    // Complete overrides both the pause and the 5 s delay, but takes effect in the next pass.
    // Until then no callback runs, and that pass also applies the end value.
    tween->Complete();
    EXPECT_EQ(completions, 0);
    Frame(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, RemoveKillsEveryTweenOfOnePhaseOnly) {
    int completions = 0;
    Tween::DelayedCall(0.1f, [&] { ++completions; });
    Tween::DelayedCall(0.1f, [&] { ++completions; });
    Tween::DelayedCall(
        0.01f, [&] { ++completions; }, false, TweenType::FixedUpdate);
    Tween::Remove(TweenType::Update);
    Frame(0.2);
    // The fixed-phase call survives the removal. Its 0.01 s delay fits into one 0.02 s physics
    // step, so it accounts for the single completion.
    Tween::RunFixedUpdate();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 0);
}

TEST_F(TweenTest, ATweenWhoseTargetIsGoneIsKilledSilently) {
    // A case made with Create is idle until StartTween registers it, which leaves time to set its
    // duration and callbacks first.
    auto tween = TweenCase::Create<TargetCase>();
    tween->duration = 1;
    int completions = 0;
    tween->OnComplete([&] { ++completions; });
    tween->StartTween();
    Frame(0.1);
    EXPECT_EQ(tween->invokes, 1);
    tween->targetAlive = false;
    // A full second would finish the tween, yet the failed validation comes first: no last Invoke
    // and no callback.
    Frame(1);
    Frame(1);
    EXPECT_EQ(tween->invokes, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 0);
}

TEST_F(TweenTest, StartingARunningOrKilledCaseAgainChangesNothing) {
    auto tween = Tween::DelayedCall(1, [] {});
    tween->StartTween();
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 1);
    tween->Kill();
    Frame(0.1);
    // The slot has been given up by now, but the case stays refused after its kill. A killed case
    // cannot be reused; a new one has to be created.
    tween->StartTween();
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 0);
    EXPECT_FALSE(tween->isActive);
}

// The condition is asked once per pass. Completing from inside the callback ends the wait in that
// same pass, so the third frame already reports it and the fourth does not ask again.
TEST_F(TweenTest, WaitForConditionEndsWhenTheCallbackCompletesIt) {
    int asked = 0;
    int completions = 0;
    Tween::DoWaitForCondition([&](TweenCaseCondition& wait) {
        if (++asked == 3) {
            wait.Complete();
        }
    })->OnComplete([&] { ++completions; });
    Frame(0.1);
    Frame(0.1);
    EXPECT_EQ(completions, 0);
    Frame(0.1);
    EXPECT_EQ(completions, 1);
    Frame(0.1);
    EXPECT_EQ(asked, 3);
}

TEST_F(TweenTest, DoColorInterpolatesEachChannelWithoutClamping) {
    glm::vec4 color(-1);
    auto tween = Tween::DoColor(glm::vec4(0, 1, 0.5f, 1), glm::vec4(1, 0, 0.5f, 0), 1,
                                [&](glm::vec4 c) { color = c; });
    tween->SetEasing(Ease::Type::BackIn);  // dips below the start early on
    Frame(0.25);
    const float e = Ease::Interpolate(0.25f, Ease::Type::BackIn);
    // Guards the premise of the checks below. With e negative, red falls below 0 while green and
    // alpha rise above 1, which a clamp to the range 0 to 1 would hide.
    ASSERT_LT(e, 0.0f);
    EXPECT_NEAR(color.r, e, 1e-6f);
    EXPECT_NEAR(color.g, 1 - e, 1e-6f);
    EXPECT_NEAR(color.b, 0.5f, 1e-6f);
    EXPECT_NEAR(color.a, 1 - e, 1e-6f);
}

// Cases started between Begin and End join the open collection, and it completes when the last of
// them does: the 0.2 s tween in the first frame, the 0.4 s call in the second.
TEST_F(TweenTest, CollectionCompletesOnceWhenEveryTweenHasCompleted) {
    int completions = 0;
    {
        auto collection = Tween::BeginTweenCaseCollection();
        Tween::DoFloat(0, 1, 0.2f, [](float) {});
        Tween::DelayedCall(0.4f, [] {});
        Tween::EndTweenCaseCollection();
        Tween::DelayedCall(10, [] {});  // started after the end: not part of it
        EXPECT_EQ(collection->tweensCount, 2);
        collection->OnComplete([&] { ++completions; });
        EXPECT_FALSE(collection->IsComplete());
    }  // our handle is gone; the tweens keep the collection alive
    Frame(0.25);
    EXPECT_EQ(completions, 0);
    Frame(0.25);
    EXPECT_EQ(completions, 1);
    Frame(0.25);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CollectionPlusCaseAddsItAndKillReachesEveryCase) {
    auto collection = TweenCaseCollection::Create();
    auto a = Tween::DelayedCall(1, [] {});
    auto b = Tween::DelayedCall(1, [] {});
    // Adding returns the same collection, so additions can be chained. Create does not open the
    // collection for gathering, hence a count of 2 and not 4.
    EXPECT_EQ(collection + a + b, collection);
    EXPECT_EQ(collection->tweensCount, 2);
    int completions = 0;
    collection->OnComplete([&] { ++completions; });
    collection->Kill();
    Frame(2);
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 0);
    EXPECT_EQ(completions, 0);
    // An empty collection counts as complete from the start.
    EXPECT_TRUE(TweenCaseCollection::Create()->IsComplete());
}

TEST_F(TweenTest, DestroyObjectEmptiesEveryPhase) {
    Engine::LogCapture log;  // the after-frame phase has no room by default and grows
    int completions = 0;
    Tween::DelayedCall(0.1f, [&] { ++completions; });
    Tween::DelayedCall(
        0.01f, [&] { ++completions; }, false, TweenType::FixedUpdate);
    Tween::DelayedCall(
        0.1f, [&] { ++completions; }, false, TweenType::LateUpdate);
    Tween::DestroyObject();
    const int before = Tween::UpdateFramesCount();
    Frame(1);
    Tween::RunFixedUpdate();
    Tween::RunLateUpdate();
    EXPECT_EQ(completions, 0);
    // The counter belongs to the pass, not to the cases, so frame offsets keep their meaning while
    // the runner is empty.
    EXPECT_EQ(Tween::UpdateFramesCount(), before + 1);  // counted also with nothing to run
    for (TweenType type : {TweenType::Update, TweenType::FixedUpdate, TweenType::LateUpdate}) {
        EXPECT_EQ(Tween::TweensCount(type), 0);
    }
}

TEST_F(TweenTest, CurveEasingMapsProgressOverTheCurvesLength) {
    float value = -1;
    auto tween = Tween::DoFloat(0, 1, 1, [&](float v) { value = v; });
    // Over 4 s from 0 to 2: progress p reads the curve at 4p, giving 2p.
    tween->SetCurveEasing(Engine::Curve::Line(0, 0, 4, 2));
    Frame(0.25);
    // A quarter of the progress reads the curve at 1 s of its 4 s, where the line from 0 to 2
    // stands at 0.5.
    EXPECT_NEAR(value, 0.5f, 1e-5f);
}

TEST_F(TweenTest, CustomEasingsAreFoundByNameOrHashAndTheFirstOfEqualNamesWins) {
    EasingSettings settings;
    settings.customEasingFunctions = {
        std::make_shared<CustomEasingFunction>("Spring", Engine::Curve::Line(0, 0, 2, 1)),
        std::make_shared<CustomEasingFunction>("Spring", Engine::Curve::Line(0, 1, 1, 0)),
        std::make_shared<CustomEasingFunction>("Drop", Engine::Curve::Line(0, 1, 1, 0)),
    };
    Ease::Initialise(&settings);
    auto spring = Ease::GetCustomEasingFunction("Spring");
    EXPECT_EQ(spring, settings.customEasingFunctions[0]);
    EXPECT_EQ(Ease::GetCustomEasingFunction(Ease::NameHash("Spring")), spring);
    EXPECT_EQ(Ease::GetCustomEasingFunction("Drop"), settings.customEasingFunctions[2]);
    EXPECT_EQ(Ease::GetCustomEasingFunction("Missing"), nullptr);
    EXPECT_EQ(spring->totalEasingTime, 2.0f);
    // Progress 0.25 of the 2 s curve is read at 0.5 s, giving 0.25. The second curve of that name
    // falls from 1 to 0 and would give 0.75, so the value also shows which of the two was found.
    EXPECT_NEAR(spring->Interpolate(0.25f), 0.25f, 1e-6f);

    float value = -1;
    Tween::DoFloat(0, 10, 1, [&](float v) {
        value = v;
    })->SetCustomEasing(Ease::GetCustomEasingFunction("Drop"));
    Frame(0.25);
    EXPECT_NEAR(value, 7.5f, 1e-5f);
}

TEST_F(TweenTest, InitModuleAddsTheOneRunnerWithItsCapacitiesAndCurves) {
    {
        Engine::World world;
        Engine::SceneObject& initialiser = world.CreateObject("Initialiser");
        auto settings = std::make_shared<EasingSettings>();
        settings->customEasingFunctions.push_back(
            std::make_shared<CustomEasingFunction>("Pop", Engine::Curve::Line(0, 0, 1, 1)));
        TweenInitModule module;
        module.easingSettings = settings;
        EXPECT_EQ(module.moduleName, "Tween");

        Tween& runner = module.CreateComponent(initialiser);
        EXPECT_EQ(Tween::Instance(), &runner);
        EXPECT_TRUE(initialiser.KeptAcrossLoads());
        EXPECT_EQ(Tween::UpdateTweens().size(), 300u);
        EXPECT_EQ(Tween::FixedTweens().size(), 30u);
        EXPECT_EQ(Tween::LateTweens().size(), 0u);
        EXPECT_FALSE(Tween::SystemLogs());
        EXPECT_EQ(Ease::GetCustomEasingFunction("Pop"), settings->customEasingFunctions[0]);

        // A second runner does not take over.
        Engine::SceneObject& other = world.CreateObject("Other");
        other.AddComponent<Tween>();
        // The first runner stays the instance. The later one is not registered, and its object is
        // not marked to be kept across loads.
        EXPECT_EQ(Tween::Instance(), &runner);
        EXPECT_FALSE(other.KeptAcrossLoads());
    }
    // Destroying the world took the runner component with it. Without a runner, starting a routine
    // returns 0 and logs one warning.
    EXPECT_EQ(Tween::Instance(), nullptr);
    Engine::LogCapture log;
    EXPECT_EQ(Tween::StartRunnerRoutine(Engine::Routine()), 0u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace Korvex::DGTween
