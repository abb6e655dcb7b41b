/*
 * Launches the game, opens its settings screen and checks that switches, vibration fields and
 * slider agree with the audio and vibration managers and with the stored preferences. The helpers
 * open the screen, tap a switch as a player would and judge whether it shows one clear position.
 * Stored values have to be in place before the screen is opened, because opening includes the
 * launch. The last test closes one run and starts another on the same preferences file.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Prefs.h"
#include "engine/io/TempDirectory.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/System.h"
#include "game/template/core/Audio_Manager.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/UIManager.h"
#include "game/template/core/UISetting.h"
#include "game/template/core/Vibration_Manager.h"
#include "game/template/ui_toggle/UIToggle.h"
#include "tests/game/template/core/StartUpFixture.h"

namespace {

using Engine::HapticPattern;
using Engine::Haptics;
using Engine::HapticType;
using UISystems::PlayerPrefsManager;
using UISystems::UIToggleSwitch;

// The settings screen of a launched game, opened over the menu.
UISetting& OpenSettings(Lanehold::Testing::GameRun& run) {
    // The launch comes first because it creates the scene that the lookup searches. The check is
    // an EXPECT because ASSERT macros return without a value and so cannot be used in a function
    // that returns a reference.
    run.Launch();
    UISetting* setting = run.world.FindFirst<UISetting>(true);
    EXPECT_NE(setting, nullptr);
    UISystems::UIManager::Instance()->SetSettingsOnMenu();
    run.Frames(1);
    return *setting;
}
// The value and both halves must agree, so a switch showing both halves, or neither, matches
// neither position.
bool Shows(const UIToggleSwitch& s, bool on) {
    return s.value == on && s.ToggleOn->Visible() == on && s.ToggleOff->Visible() == !on;
}
// Taps the half of the switch that shows now: the switch flips.
bool Tap(UIToggleSwitch& s) {
    // The visible half is chosen by the current value, so two taps in a row go to different
    // buttons. The result is false if that half has no button, which is why callers assert it.
    UISystems::UIToggle& half = s.value ? *s.ToggleOn : *s.ToggleOff;
    Engine::Ui::Button* button = half.Object().GetComponent<Engine::Ui::Button>();
    return button && Engine::Ui::System::Click(*button);
}
bool MusicPlays() {
    // A missing manager or audio source counts as silence; the order of the tests keeps a null
    // from being followed.
    return Audio_Manager::instance && Audio_Manager::instance->audioSourceBG &&
           Audio_Manager::instance->audioSourceBG->IsPlaying();
}

struct SettingsScreen : Lanehold::Testing::StartUpFixture {
    UISetting& Open() { return OpenSettings(*this); }
};

TEST_F(SettingsScreen, ShowingTheStoredSwitchesStoresNothingAndTheMusicStarts) {
    UISetting& setting = Open();
    EXPECT_TRUE(Shows(*setting._toggleSwitchSound, true));
    EXPECT_TRUE(Shows(*setting._toggleSwitchMusic, true));
    EXPECT_TRUE(Shows(*setting._toggleSwitchHaptic, true));
    // Asks whether the key exists instead of reading the state, since a switch that is on by
    // default could not be told from a stored 1.
    for (const std::string& key : {PlayerPrefsManager::SOUNDKEY, PlayerPrefsManager::MUSICKEY,
                                   PlayerPrefsManager::VIBRATION}) {
        EXPECT_FALSE(Engine::Prefs::HasKey(key)) << key << " was stored by showing it";
    }
    EXPECT_TRUE(MusicPlays());
}

TEST_F(SettingsScreen, AllThreeStoredOffShowEverySwitchOffAndPlayNoMusic) {
    // Stored before Open, whose launch must already find them. The effect has to reach the
    // managers as well as the switches; note that `soundMute` is the inverse of the sound switch.
    PlayerPrefsManager::SetSoundState(0);
    PlayerPrefsManager::SetMusicState(0);
    PlayerPrefsManager::SetVibrationState(0);
    UISetting& setting = Open();
    EXPECT_TRUE(Shows(*setting._toggleSwitchSound, false));
    EXPECT_TRUE(Shows(*setting._toggleSwitchMusic, false));
    EXPECT_TRUE(Shows(*setting._toggleSwitchHaptic, false));
    EXPECT_FALSE(MusicPlays());
    EXPECT_TRUE(Audio_Manager::instance->soundMute);
    EXPECT_FALSE(Vibration_Manager::instance->IsVibration);
}

TEST_F(SettingsScreen, TappingTheSwitchesSilencesAndStoresAtOnce) {
    UISetting& setting = Open();
    // Each tap is checked straight away, with the screen still open: the manager has changed and
    // the preference reads 0, so no closing step is needed to save.
    ASSERT_TRUE(Tap(*setting._toggleSwitchMusic));
    EXPECT_TRUE(Shows(*setting._toggleSwitchMusic, false));
    EXPECT_FALSE(MusicPlays());
    EXPECT_EQ(PlayerPrefsManager::GetMusicState(), 0);
    ASSERT_TRUE(Tap(*setting._toggleSwitchSound));
    EXPECT_TRUE(Audio_Manager::instance->soundMute);
    EXPECT_EQ(PlayerPrefsManager::GetSoundState(), 0);
    ASSERT_TRUE(Tap(*setting._toggleSwitchHaptic));
    EXPECT_FALSE(Vibration_Manager::instance->IsVibration);
    EXPECT_EQ(PlayerPrefsManager::GetVibrationState(), 0);

    // The switch is off now, so this tap goes to its other half and the music starts again.
    ASSERT_TRUE(Tap(*setting._toggleSwitchMusic));
    EXPECT_TRUE(MusicPlays());
    EXPECT_EQ(PlayerPrefsManager::GetMusicState(), 1);
}

TEST_F(SettingsScreen, OpeningShowsTheLightPulseAndApplyTakesBothNumbersOrNeither) {
    UISetting& setting = Open();
    const HapticPattern before = Haptics::Pattern(HapticType::LightImpact);
    EXPECT_EQ(setting._inputAmplitude->Text(), std::to_string(before.amplitude));
    EXPECT_EQ(setting._inputDuration->Text(), std::to_string(before.durationMs));

    struct Case {
        const char* amplitude;
        const char* duration;
        bool applied;
        HapticPattern result;
    };
    // Rows run in order and a refused row leaves the pulse as it was, hence the repeated {1, 1000}
    // after "-40" and "99999". Amplitude is kept within 1 to 255 and duration within 1 to 1000, so
    // "999" and "0" become 255 and 1. One unreadable field refuses both numbers, while surrounding
    // spaces and a plus sign are accepted.
    const Case cases[] = {
        {"120", "35", true, {120, 35}},
        {"999", "0", true, {255, 1}},       // brought within the ranges
        {"-40", "99999", true, {1, 1000}},  // the field's own sign
        {"abc", "20", false, {1, 1000}},    // neither is applied
        {"80", "", false, {1, 1000}},
        {"80", "12x", false, {1, 1000}},
        {"99999999999", "20", false, {1, 1000}},  // beyond a whole number
        {" 64 ", "+25", true, {64, 25}},
    };
    // Any text at all, as a keyboard past the fields' own filters could give.
    for (Engine::Ui::InputField* field :
         {setting._inputAmplitude.Get(), setting._inputDuration.Get()}) {
        field->SetContent(Engine::Ui::InputContent::Standard);
        field->SetCharacterLimit(0);
    }
    for (const Case& c : cases) {
        // Set without notifying, so SaveVibration is what applies the numbers, not a reaction of
        // the field to the change.
        setting._inputAmplitude->SetTextWithoutNotify(c.amplitude);
        setting._inputDuration->SetTextWithoutNotify(c.duration);
        EXPECT_EQ(setting.SaveVibration(), c.applied) << c.amplitude << " / " << c.duration;
        EXPECT_EQ(Haptics::Pattern(HapticType::LightImpact), c.result)
            << c.amplitude << " / " << c.duration;
    }
    EXPECT_FALSE(Engine::Prefs::HasKey("LightImpact")) << "kept until the game is closed";
}

TEST_F(SettingsScreen, TheVibrationStrengthSliderSetsThePulseStrengthAndKeepsItsLength) {
    UISetting& setting = Open();
    ASSERT_TRUE(setting._sliderStrength);
    const HapticPattern before = Haptics::Pattern(HapticType::LightImpact);
    // It opens where the pulse stands; the raw fields are out of sight.
    EXPECT_NEAR(setting._sliderStrength->Value(), (before.amplitude - 1) / 254.0f, 1e-4f);
    EXPECT_FALSE(setting._inputAmplitude->Object().ActiveInHierarchy());
    EXPECT_FALSE(setting._inputDuration->Object().ActiveInHierarchy());
    struct Case {
        float slider;
        int amplitude;
    };
    // The way back is 1 + value * 254: 1.0 gives 255, 0.0 gives 1 and 0.5 gives 127 + 1 = 128. The
    // duration stays as it was in each case.
    for (const Case c : {Case{1.0f, 255}, Case{0.0f, 1}, Case{0.5f, 128}}) {
        setting._sliderStrength->SetValue(c.slider);
        EXPECT_EQ(Haptics::Pattern(HapticType::LightImpact),
                  (HapticPattern{c.amplitude, before.durationMs}))
            << c.slider;
        // The hidden amplitude field follows the slider, so its text and the pulse in use do not
        // drift apart.
        EXPECT_EQ(setting._inputAmplitude->Text(), std::to_string(c.amplitude));
    }
    EXPECT_FALSE(Engine::Prefs::HasKey("LightImpact")) << "kept until the game is closed";
}

// Written without the fixture because it needs two separate runs. Each block ends its run before
// the next begins, and the preferences file in `dir` is what connects them.
TEST(SettingsAcrossRestarts, TheSwitchesComeBackAsTheyWereLeft) {
    Engine::Testing::TempDirectory dir;
    const std::filesystem::path file = dir / "prefs.json";
    {
        Lanehold::Testing::Relaunch first;
        // The file is opened before OpenSettings, whose launch reads the switches and whose taps
        // must be written to it.
        ASSERT_TRUE(Engine::Prefs::Open(file));
        Lanehold::Testing::StoreTutorialDone();
        UISetting& setting = OpenSettings(first);
        ASSERT_TRUE(Tap(*setting._toggleSwitchSound));
        ASSERT_TRUE(Tap(*setting._toggleSwitchMusic));
        ASSERT_TRUE(Tap(*setting._toggleSwitchHaptic));
    }
    {
        Lanehold::Testing::Relaunch second;
        ASSERT_TRUE(Engine::Prefs::Open(file));
        Lanehold::Testing::StoreTutorialDone();
        // This run sets no switch itself, so the off positions, the silence and the mute come from
        // what the first run left in the file.
        UISetting& setting = OpenSettings(second);
        EXPECT_TRUE(Shows(*setting._toggleSwitchSound, false));
        EXPECT_TRUE(Shows(*setting._toggleSwitchMusic, false));
        EXPECT_TRUE(Shows(*setting._toggleSwitchHaptic, false));
        EXPECT_FALSE(MusicPlays());
        EXPECT_TRUE(Audio_Manager::instance->soundMute);
    }
}

}  // namespace
