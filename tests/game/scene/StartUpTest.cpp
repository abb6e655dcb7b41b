/*
 * Runs the game from its loading scene and checks what start-up leaves behind: the services, the
 * sounds asked for, the haptic pulses and the drawn pixels. The tests load the start-up scene, run
 * frames until the first game scene is active, and then drive screens through UIManager or real
 * button clicks. Sounds are read by draining the audio command queue, so what a test has already
 * drained is not counted again. Pictures are judged by counting pixels near a colour inside a
 * rectangle.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/backend/sdl/RgbaImage.h"
#include "engine/core/Log.h"
#include "engine/io/SceneLoader.h"
#include "engine/media/AudioCommand.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Display.h"
#include "engine/ui/System.h"
#include "game/gameplay/common/HapticFeedbackController.h"
#include "game/gameplay/extra_components/initialiser/FloatingMessage.h"
#include "game/gameplay/extra_components/initialiser/Initialiser.h"
#include "game/gameplay/extra_components/tween/Tween.h"
#include "game/template/core/Audio_Manager.h"
#include "game/template/core/Global.h"
#include "game/template/core/LoadingSceneManager.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/UIManager.h"
#include "game/template/core/Vibration_Manager.h"
#include "game/template/screens/MenuGame.h"
#include "game/template/screens/SkillCardUI.h"
#include "tests/game/template/core/StartUpFixture.h"
#include "tests/game/template/screens/ScreenPicture.h"

namespace {

using Engine::AudioCommand;
using Engine::AudioCommandQueue;
using Engine::SceneLoader;
using UISystems::UIManager;

struct StartUp : Lanehold::Testing::StartUpFixture {
    // The sounds the mixer was asked to start since the last call, by name.
    std::vector<std::string> SoundsAsked() {
        // Draining empties the queue as well as reading it. Tests therefore call this and ignore
        // the result when they want to forget earlier sounds.
        std::vector<std::string> names;
        AudioCommandQueue::Drain([&](AudioCommand& c) {
            // Stop commands are not sounds being started, and without the audio manager there is
            // no list to turn a source id into a name. Both are still taken off the queue.
            if (c.kind == AudioCommand::Kind::Stop || !Audio_Manager::instance) {
                return;
            }
            for (const Sound& s : Audio_Manager::instance->sounds) {
                // A command carries a source id, not a name, so the name comes from the sound that
                // owns that source. Commands matching no listed sound are left out.
                if (s.Source && s.Source->Id() == c.source) {
                    names.push_back(s.name);
                }
            }
        });
        return names;
    }
    static int Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // The picture of the world as it is now, kept in LANEHOLD_PICTURE_DIR when that is set.
    Engine::RgbaImage Picture(const char* name) { return ScreenPicture(world, name); }
    // Pixels of the picture's rectangle close to `color` (0..255).
    static int Near(const Engine::RgbaImage& p, int x0, int y0, int x1, int y1, glm::ivec3 color) {
        // The right and bottom edges are exclusive, and the rectangle is not clipped, so callers
        // must keep it inside the picture. A channel matches when it differs by less than 24: for
        // a wanted red of 0x1B (27), values 4 to 50 count.
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const glm::ivec3 c(p.At(x, y));
                const glm::ivec3 d = glm::abs(c - color);
                n += (d.r < 24 && d.g < 24 && d.b < 24) ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(StartUp, ARunLoadsTheGameBehindTheLoadingScreenAndKeepsItsServices) {
    // 60000/1001 is about 59.94 Hz. The target expected below is 59, so the fraction is dropped,
    // not rounded up to 60. It is set before the load because the target is read straight after
    // it.
    Engine::Ui::Display::SetRefresh({60000, 1001});
    SceneLoader::LoadNow(world, Lanehold::StartUpScene());
    // The initialiser is created first: the tween runner and the panel exist before any frame.
    EXPECT_TRUE(Korvex::Initialiser::IsInititalized);
    ASSERT_NE(Korvex::DGTween::Tween::Instance(), nullptr);
    EXPECT_NE(Korvex::FloatingMessage::Instance(), nullptr);
    EXPECT_EQ(Engine::Ui::Display::TargetFrameRate(), 59) << "the display's own rate";
    EXPECT_EQ(Engine::Ui::Display::SleepTimeout(), Engine::Ui::Display::kNeverSleep);
    // Kept to show later that the change of scene neither replaced the runner nor made a second
    // one.
    Korvex::DGTween::Tween* runner = Korvex::DGTween::Tween::Instance();

    GameRun::Frames(0);
    int frame = 0;
    // The limit of 600 frames keeps a load that never ends from hanging the test; the bounds below
    // then fail instead. At 60 frames a second the accepted range is 120 to 150 frames.
    while (SceneLoader::ActiveScene() != Lanehold::FirstScene() && frame < 600) {
        loop.RunFrame();
        ++frame;
    }
    EXPECT_GE(frame, 2 * 60) << "never under the minimum time";
    EXPECT_LE(frame, 2.5 * 60) << "the game scene is ready about the minimum after the launch";
    Seconds(1.1);
    EXPECT_EQ(Korvex::DGTween::Tween::Instance(), runner) << "the game scene made no other";
    // The services have unrelated types, so they are cast to plain pointers to share one list.
    // Only their presence is checked.
    for (const void* service :
         {static_cast<const void*>(Global::instance),
          static_cast<const void*>(Audio_Manager::instance),
          static_cast<const void*>(Vibration_Manager::instance),
          static_cast<const void*>(Korvex::HapticFeedbackController::_instance),
          static_cast<const void*>(LoadingSceneManager::instance)}) {
        EXPECT_NE(service, nullptr);
    }
    // A first launch plays at once, and the faded loading screen leaves its buttons free.
    EXPECT_EQ(UIManager::gameState, UISystems::GameState::GAME);
    Engine::SceneObject* pause = world.FindObject("Pause Button");
    ASSERT_NE(pause, nullptr);
    // This click would fail if the loading screen still covered the button, so it tests the fade
    // as well as the pause.
    EXPECT_TRUE(Engine::Ui::System::Click(*pause->GetComponent<Engine::Ui::Button>()));
    EXPECT_EQ(UIManager::gameState, UISystems::GameState::MENUPAUSE);
    EXPECT_TRUE(Audio_Manager::instance->audioSourceBG->IsPlaying()) << "the music plays";
}

TEST_F(StartUp, EnteringTheLoadingSceneAgainCreatesNothingTwice) {
    Launch();
    Korvex::DGTween::Tween* runner = Korvex::DGTween::Tween::Instance();
    Audio_Manager* audio = Audio_Manager::instance;
    std::vector<Engine::AudioSource*> sources;
    world.FindAll(sources, true);
    // Capturing starts after the first launch, so the warning checked below has to come from the
    // second.
    Engine::LogCapture log;
    Launch();
    EXPECT_EQ(Korvex::DGTween::Tween::Instance(), runner);
    EXPECT_EQ(Audio_Manager::instance, audio);
    std::vector<Engine::AudioSource*> after;
    world.FindAll(after, true);
    EXPECT_EQ(after.size(), sources.size()) << "no second set of sounds";
    EXPECT_TRUE(Korvex::Initialiser::IsInititalized);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "A second loading screen"));
    // The object found by name must still be the one that carries the first audio manager.
    EXPECT_EQ(world.FindObject("[GLOBAL]"), &audio->Object());
}

TEST_F(StartUp, TheScreenChangesPlayTheirSounds) {
    Launch();
    UIManager& screens = *UIManager::Instance();
    // Throws away the sounds of the launch itself, so the counts below start from nothing.
    SoundsAsked();
    screens.SetLevelComplete(3);
    screens.SetGameover();
    screens.SetSettings();
    std::vector<std::string> asked = SoundsAsked();
    Seconds(0.1);  // a second click in the same frame would be dropped as a repeat
    // Sounds asked for during the wait are dropped, so the two clicks counted below come from the
    // screen calls before it and the retry after it.
    SoundsAsked();
    screens.RetryButtonCallback();
    for (std::string& name : SoundsAsked()) {
        asked.push_back(std::move(name));
    }
    EXPECT_EQ(Count(asked, "Level_Complete"), 1);
    EXPECT_EQ(Count(asked, "Game_Over"), 1);
    EXPECT_EQ(Count(asked, "Click"), 2);
    // Passing true turns the sound off, which is why the pause screen is then expected to ask for
    // no click.
    Audio_Manager::instance->SwitchStateSound(true);
    screens.SetMenuPause();
    EXPECT_EQ(Count(SoundsAsked(), "Click"), 0) << "sound switched off";
}

TEST_F(StartUp, ATapChimesAndAPickedCardClicksAndGivesALightPulse) {
    struct Pulses : Engine::HapticOutput {
        // The strength is ignored; one recorded length stands for one pulse.
        void Pulse(float, int milliseconds) override { lengths.push_back(milliseconds); }
        std::vector<int> lengths;
    } device;
    Engine::Haptics::SetOutput(&device);
    UISystems::PlayerPrefsManager::SaveTutorial(0);  // no combo tutorial step in the way
    Launch();
    Engine::SceneObject* tapButton = world.FindObject("Tap Button");
    ASSERT_NE(tapButton, nullptr);
    auto& tap = *tapButton->GetComponent<Engine::Ui::Button>();
    SoundsAsked();
    ASSERT_TRUE(Engine::Ui::System::Click(tap));
    EXPECT_EQ(Count(SoundsAsked(), "sfx_ui_button_resource_B"), 1);

    // Taps until the level-up brings the cards, with at most 40 taps so that a bar that never
    // fills ends in the assertion below. The result of a click is not checked here.
    for (int i = 0; i < 40 && UIManager::gameState != UISystems::GameState::MENUGAME; ++i) {
        Engine::Ui::System::Click(tap);
        Seconds(1.2);
    }
    ASSERT_EQ(UIManager::gameState, UISystems::GameState::MENUGAME);
    Seconds(0.7);
    auto* cards = world.FindObject("MENUGAME")->GetComponent<MenuGame>();
    ASSERT_NE(cards, nullptr);
    SoundsAsked();
    // Sounds and pulses from the taps are cleared, leaving just those of the picked card to be
    // counted.
    device.lengths.clear();
    ASSERT_TRUE(Engine::Ui::System::Click(*cards->skillCardUIs[0]->cardButton));
    EXPECT_EQ(Count(SoundsAsked(), "Click"), 1);
    // The pulse comes as the card is learned, after its press animation.
    EXPECT_TRUE(device.lengths.empty());
    Seconds(0.25);
    // Comparing the whole list proves both the length and that there was exactly one pulse.
    EXPECT_EQ(
        device.lengths,
        std::vector<int>{Engine::Haptics::Pattern(Engine::HapticType::LightImpact).durationMs});
}

TEST_F(StartUp, PicturesOfTheLoadingScreenMidLoadAndOfTheSettings) {
    // Stored before the scene loads, so that the settings picture has one switch that differs from
    // the other two.
    UISystems::PlayerPrefsManager::SetMusicState(0);
    SceneLoader::LoadNow(world, Lanehold::StartUpScene());
    // 1.5 s is less than the two-second minimum of the loading screen, so the picture falls inside
    // the load.
    Seconds(1.5);
    const Engine::RgbaImage loading = Picture("loading.png");
    // The rectangles below are in pixels of a picture this wide, so another size would make their
    // counts meaningless.
    ASSERT_EQ(loading.width, 540);
    // Night blue behind, the gold title, the amber bar partly filled.
    EXPECT_GT(Near(loading, 0, 0, 540, 200, {0x1B, 0x24, 0x33}), 540 * 190);
    EXPECT_GT(Near(loading, 100, 400, 440, 470, {0xF5, 0xC5, 0x42}), 1500);
    // The strip is 380 by 20 pixels. Between 800 and 6800 amber pixels are accepted, the area of
    // 40 to 340 full columns.
    const int filled = Near(loading, 80, 745, 460, 765, {0xF2, 0xA3, 0x3A});
    EXPECT_GT(filled, 20 * 40);
    EXPECT_LT(filled, 20 * 340) << "mid-load, not full";

    int frame = 0;
    while (SceneLoader::ActiveScene() != Lanehold::FirstScene() && frame++ < 600) {
        loop.RunFrame();
    }
    Seconds(1.1);
    UIManager::Instance()->SetSettingsOnMenu();
    Seconds(0.7);
    const Engine::RgbaImage settings = Picture("settings.png");
    // Sound and vibration on (amber), music off (slate), over the dark panel.
    const glm::ivec3 amber{0xF2, 0xA3, 0x3A};
    const glm::ivec3 slate{0x4A, 0x55, 0x68};
    // Turns a canvas height, measured upwards from the middle, into a picture row counted
    // downwards, at half a pixel per unit. A height of 400 gives 480 - 200 = row 280.
    auto rowAt = [](float canvasY) { return static_cast<int>(480 - canvasY * 0.5f); };
    // Panel heights are 50 units below canvas heights. The sound switch at 350 is thus at canvas
    // 400, and rows 260 to 299 are searched; that area holds 110 x 40 = 4400 pixels, of which more
    // than 400 must match.
    auto switchArea = [&](float panelY, glm::ivec3 c) {
        const int y = rowAt(50 + panelY);
        return Near(settings, 360, y - 20, 470, y + 20, c);
    };
    EXPECT_GT(switchArea(350, amber), 400) << "sound on";
    EXPECT_GT(switchArea(200, slate), 400) << "music off";
    EXPECT_GT(switchArea(50, amber), 400) << "vibration on";
}

}  // namespace
