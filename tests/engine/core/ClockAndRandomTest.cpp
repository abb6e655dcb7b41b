/*
 * Checks the game clock and the seeded random generator. The clock tests feed BeginFrame chosen
 * frame lengths and read back scaled time, unscaled time and the physics steps due. Clock and
 * Random keep their state between calls, so the order of the calls decides the values, and the
 * random tests seed first.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ProcessTest.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace {

using ClockTest = ProcessTest;

TEST_F(ClockTest, GameTimeIsScaledAndClampedWhileRealTimeIsNot) {
    Engine::Clock::BeginFrame(1.0);  // a long stall
    EXPECT_NEAR(Engine::Clock::DeltaTime(), 1.0f / 3.0f, 1e-6);
    EXPECT_NEAR(Engine::Clock::UnscaledDeltaTime(), 1.0f, 1e-6);
    // At scale 0 the second frame adds nothing to game time, which stays at the clamped 1/3, while
    // unscaled time reaches 1.0 + 0.5 = 1.5.
    Engine::Clock::SetTimeScale(0.0f);
    Engine::Clock::BeginFrame(0.5);
    EXPECT_EQ(Engine::Clock::DeltaTime(), 0.0f);
    EXPECT_NEAR(Engine::Clock::UnscaledTime(), 1.5f, 1e-6);
    EXPECT_NEAR(Engine::Clock::Time(), 1.0f / 3.0f, 1e-6);
    EXPECT_EQ(Engine::Clock::FrameCount(), 2);
    Engine::Clock::SetTimeScale(1.0f);
}

TEST_F(ClockTest, PhysicsStepsFollowTheAccumulatedGameTime) {
    int steps = 0;
    for (int frame = 0; frame < 60; ++frame) {  // one second at 60 frames
        Engine::Clock::BeginFrame(1.0 / 60.0);
        steps += Engine::Clock::TakePhysicsSteps();
    }
    // 1 s / 0.02 s = 50. A frame is shorter than a step, so the unused remainder must carry over
    // from frame to frame.
    EXPECT_EQ(steps, 50);
    Engine::Clock::SetInPhysicsStep(true);
    // Within a step the delta is the fixed 0.02, not the last frame's 1/60.
    EXPECT_NEAR(Engine::Clock::DeltaTime(), 0.02f, 1e-7);
    Engine::Clock::SetInPhysicsStep(false);
}

TEST(RandomTest, SameSeedSameSequence) {
    Engine::Random::Seed(42);
    std::vector<uint32_t> a;
    for (int i = 0; i < 10; ++i) {
        a.push_back(Engine::Random::NextUInt());
    }
    Engine::Random::Seed(42);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Engine::Random::NextUInt(), a[i]);
    }
}

TEST(RandomTest, IntegerRangesExcludeTheTopFloatRangesStayWithinBothEnds) {
    Engine::Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int v = Engine::Random::Range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5);
        seen.insert(v);
        const float f = Engine::Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    // The range [3, 3) holds no integer; the low end is the answer.
    EXPECT_EQ(Engine::Random::Range(3, 3), 3);
    EXPECT_EQ(Engine::Random::Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
