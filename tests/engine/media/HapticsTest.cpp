/*
 * Plays haptic patterns into an output that records pulses instead of driving a device, and checks
 * what arrives, how patterns are clamped and what Reset restores. Output and patterns are reached
 * through static calls, so the fixture installs its own recorder for each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ProcessTest.h"
#include "engine/media/Haptics.h"

namespace {

using Engine::HapticPattern;
using Engine::Haptics;
using Engine::HapticType;

struct Pulse {
    float strength;
    int milliseconds;
};
struct RecordingOutput : Engine::HapticOutput {
    void Pulse(float strength, int milliseconds) override {
        pulses.push_back({strength, milliseconds});
    }
    // The leading :: picks the struct above; inside this class plain Pulse names the method.
    std::vector<::Pulse> pulses;
};

struct HapticsFixture : ProcessTest {
    HapticsFixture() { Haptics::SetOutput(&output); }
    RecordingOutput output;
};

TEST_F(HapticsFixture, APatternPlaysItsStrengthAndLengthAndNonePlaysNothing) {
    Haptics::SetPattern(HapticType::HeavyImpact, {255, 45});
    Haptics::Play(HapticType::HeavyImpact);
    Haptics::Play(HapticType::None);
    Haptics::Play(static_cast<HapticType>(42));
    // One pulse from three calls: None and the undeclared value 42 must not reach the output.
    ASSERT_EQ(output.pulses.size(), 1u);
    Haptics::SetOutput(nullptr);
    Haptics::Play(HapticType::HeavyImpact);  // no device: nothing, and nothing said
    EXPECT_EQ(output.pulses.size(), 1u);
    EXPECT_FLOAT_EQ(output.pulses[0].strength, 1.0f);
    EXPECT_EQ(output.pulses[0].milliseconds, 45);
}

TEST_F(HapticsFixture, PatternsAreKeptWithinTheirRangesAndResetToTheDefaults) {
    const HapticPattern light = Haptics::Pattern(HapticType::LightImpact);
    Haptics::SetPattern(HapticType::LightImpact, {900, -3});
    // 900 comes down to 255 and -3 goes up to 1; the next pair meets the opposite limits, 0
    // becoming 1 and 5000 becoming 1000.
    EXPECT_EQ(Haptics::Pattern(HapticType::LightImpact), (HapticPattern{255, 1}));
    Haptics::SetPattern(HapticType::LightImpact, {0, 5000});
    EXPECT_EQ(Haptics::Pattern(HapticType::LightImpact), (HapticPattern{1, 1000}));
    Haptics::SetPattern(HapticType::None, {10, 10});
    EXPECT_EQ(Haptics::Pattern(HapticType::None), HapticPattern{});
    Haptics::Reset();
    EXPECT_EQ(Haptics::Pattern(HapticType::LightImpact), light);
}

}  // namespace
