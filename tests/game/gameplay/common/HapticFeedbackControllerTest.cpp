/*
 * Follows haptic pulses from the vibration switch and the haptics controller down to an output
 * device that only records how long each pulse lasts. The fixture installs the recorder when it is
 * constructed, and each test that uses it calls Start first, because the tests reach the services
 * through their global instances. The last test needs no device: it looks at the state a newly
 * added controller takes from the stored setting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/io/Prefs.h"
#include "engine/media/Haptics.h"
#include "game/gameplay/common/HapticFeedbackController.h"
#include "game/gameplay/core/PlayerStatsManager.h"
#include "game/scene/LoadingScene.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/Vibration_Manager.h"
#include "tests/game/template/core/StartUpFixture.h"

namespace {

using Engine::HapticType;
using Korvex::HapticFeedbackController;

struct Recorder : Engine::HapticOutput {
    void Pulse(float strength, int milliseconds) override {
        pulses.push_back(milliseconds);
        (void)strength;
    }
    std::vector<int> pulses;
};

// The global services (vibration switch, haptics controller) over a recording device.
struct HapticPulses : Lanehold::Testing::StartUpFixture {
    HapticPulses() { Engine::Haptics::SetOutput(&device); }
    void Start() {
        Lanehold::LoadingScene::BuildServices(world);
        // A failed ASSERT returns from Start only, not from the test that called it.
        ASSERT_NE(Vibration_Manager::instance, nullptr);
        ASSERT_NE(HapticFeedbackController::_instance, nullptr);
        Vibration_Manager::instance->GetData();
    }
    size_t Pulses() const { return device.pulses.size(); }
    Recorder device;
};

TEST_F(HapticPulses, PulsesCloserThan03SecondsAreDroppedUnlessForced) {
    Start();
    // Two hits on the base 0.1 s apart give one pulse.
    Vibration_Manager::instance->Vibrate(HapticType::LightImpact);
    Seconds(0.1);
    Vibration_Manager::instance->Vibrate(HapticType::LightImpact);
    EXPECT_EQ(Pulses(), 1u);
    HapticFeedbackController::TriggerHaptics(HapticType::HeavyImpact, true);
    EXPECT_EQ(Pulses(), 2u) << "a forced pulse always plays";
    // Now 0.35 s after the first pulse but only 0.25 s after the forced one, so the next request
    // is still too early.
    Seconds(0.25);
    Vibration_Manager::instance->Vibrate(HapticType::LightImpact);
    EXPECT_EQ(Pulses(), 2u) << "the forced one started the wait again";
    // 0.35 s after the forced pulse. The request dropped 0.1 s ago did not start the wait again,
    // or this one would be dropped too.
    Seconds(0.1);
    Vibration_Manager::instance->Vibrate(HapticType::LightImpact);
    ASSERT_EQ(Pulses(), 3u);
    EXPECT_EQ(device.pulses.back(), Engine::Haptics::Pattern(HapticType::LightImpact).durationMs);
}

TEST_F(HapticPulses, TheBaseTakingDamageGivesALightPulse) {
    Start();
    Korvex::PlayerStatsManager stats;
    stats.maxHealth = 100;
    stats.SetCurrentHealth(100);
    stats.TakeDamage(5);
    // The count covers both calls above, so setting the health gives no pulse of its own.
    ASSERT_EQ(Pulses(), 1u);
    EXPECT_EQ(device.pulses[0], Engine::Haptics::Pattern(HapticType::LightImpact).durationMs);
}

TEST_F(HapticPulses, NoPulseWithVibrationOffOrHapticsNotEnabled) {
    Start();
    Vibration_Manager::instance->SetVibration(false);
    EXPECT_EQ(UISystems::PlayerPrefsManager::GetVibrationState(), 0);
    Vibration_Manager::instance->Vibrate(HapticType::LightImpact);
    EXPECT_EQ(Pulses(), 0u);
    Vibration_Manager::instance->SetVibration(true);
    EXPECT_EQ(Pulses(), 1u) << "turning it on gives one Selection pulse";
    EXPECT_EQ(device.pulses[0], Engine::Haptics::Pattern(HapticType::Selection).durationMs);

    HapticFeedbackController::_instance->_hapticsPaused = true;
    // Forced, so that the wait begun by the Selection pulse cannot be what holds it back: the
    // pause wins even over force.
    HapticFeedbackController::TriggerHaptics(HapticType::Failure, true);
    EXPECT_EQ(Pulses(), 1u) << "paused";
}

TEST(HapticsEnabled, OnlyAStoredOneTurnsTheControllerOn) {
    struct Case {
        int stored;  // -1: nothing stored
        bool active;
    };
    // A missing value counts as on, and 2 shows that the stored number must equal one, not merely
    // differ from zero.
    for (const Case c : {Case{-1, true}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        Engine::ResetProcessState();
        if (c.stored >= 0) {
            Engine::Prefs::SetInt(HapticFeedbackController::kEnabledKey, c.stored);
        }
        Engine::World world;
        // The value has to be stored before this line, since the state is read right after the
        // component is added, with no frame run between.
        auto& controller = world.CreateObject("Haptics").AddComponent<HapticFeedbackController>();
        EXPECT_EQ(controller._currentlyActive, c.active) << c.stored;
    }
    Engine::ResetProcessState();
}

}  // namespace
