/*
 * Starts the real services in each test and judges the audio manager mainly by the commands it
 * puts in AudioCommandQueue, so no sound has to be heard. Draining the queue empties it, which is
 * why a test calls Asked once to drop earlier commands and again after the step it checks.
 * Commands carry a source id, which is matched to a sound's name through the manager's table. The
 * switches are stored through PlayerPrefsManager and take effect when GetData reads them, or at
 * once through the SwitchState functions, where true means off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/media/AudioCommand.h"
#include "engine/media/AudioSource.h"
#include "game/scene/LoadingScene.h"
#include "game/template/core/Audio_Manager.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "tests/game/template/core/StartUpFixture.h"

namespace {

using Engine::AudioCommand;
using Engine::AudioCommandQueue;
using UISystems::PlayerPrefsManager;

// The global services with the shipped sound table.
struct AudioManager : Lanehold::Testing::StartUpFixture {
    // Leaves every source silent. GetData is what reads the stored switches and starts the music,
    // so tests that need the music running call it themselves.
    Audio_Manager& Start() {
        Lanehold::LoadingScene::BuildServices(world);
        EXPECT_NE(Audio_Manager::instance, nullptr);
        return *Audio_Manager::instance;
    }
    Engine::AudioSource& SourceOf(const std::string& name) {
        for (const Sound& s : Audio_Manager::instance->sounds) {
            if (s.name == name && s.Source) {
                return *s.Source;
            }
        }
        // The failure is recorded without ending the test, and a reference must still be returned,
        // so the first sound's source stands in for the one not found.
        ADD_FAILURE() << "no source for " << name;
        return *Audio_Manager::instance->sounds.front().Source;
    }
    // The plays asked of the mixer since the last call, by source.
    std::vector<AudioCommand> Asked() {
        std::vector<AudioCommand> out;
        AudioCommandQueue::Drain([&](AudioCommand& c) { out.push_back(c); });
        return out;
    }
    // Whatever is not a Stop counts as a play. A play of Click, a stop of Click and a play of
    // Music give 1 for Click.
    int PlaysOf(const std::vector<AudioCommand>& asked, const std::string& name) {
        int n = 0;
        for (const AudioCommand& c : asked) {
            n += c.kind != AudioCommand::Kind::Stop && c.source == SourceOf(name).Id() ? 1 : 0;
        }
        return n;
    }
};

TEST_F(AudioManager, EveryEntryGetsASourceWithItsClipVolumePitchAndLoopNotPlaying) {
    Audio_Manager& audio = Start();
    EXPECT_TRUE(Audio_Manager::isInitialized);
    ASSERT_FALSE(audio.sounds.empty());
    for (const Sound& s : audio.sounds) {
        ASSERT_TRUE(s.Source) << s.name;
        EXPECT_EQ(s.Source->Clip(), s.Clip) << s.name;
        EXPECT_FLOAT_EQ(s.Source->Volume(), s.volume) << s.name;
        EXPECT_FLOAT_EQ(s.Source->Pitch(), s.pitch) << s.name;
        EXPECT_EQ(s.Source->Loop(), s.loop) << s.name;
        EXPECT_FALSE(s.Source->IsPlaying()) << s.name;
    }
    EXPECT_EQ(audio.audioSourceBG.Get(), &SourceOf("Music"));
}

TEST_F(AudioManager, WithSoundOffAClickIsSilentWhileTheMusicPlaysOn) {
    Audio_Manager& audio = Start();
    // Stored before GetData, since that call copies the stored state into soundMute and musicMute.
    PlayerPrefsManager::SetSoundState(0);
    audio.GetData();
    EXPECT_TRUE(audio.soundMute);
    EXPECT_FALSE(audio.musicMute);
    // Drops what the start itself asked for, the music's play included.
    Asked();
    audio.play("Click");
    const auto asked = Asked();
    EXPECT_EQ(PlaysOf(asked, "Click"), 0);
    EXPECT_TRUE(SourceOf("Music").IsPlaying());
    // The argument is the mute state: false lets sounds through again and stores 1.
    audio.SwitchStateSound(false);
    // No frame has passed since the muted click, so this also shows that a muted play does not use
    // up the repeat gap.
    audio.play("Click");
    EXPECT_EQ(PlaysOf(Asked(), "Click"), 1);
    EXPECT_EQ(PlayerPrefsManager::GetSoundState(), 1);
}

TEST_F(AudioManager, WithMusicOffPlayingTheMusicEntryDoesNothing) {
    Audio_Manager& audio = Start();
    PlayerPrefsManager::SetMusicState(0);
    audio.GetData();
    EXPECT_TRUE(audio.musicMute);
    audio.play("Music");
    EXPECT_FALSE(SourceOf("Music").IsPlaying());
    audio.play("Click");
    EXPECT_EQ(PlaysOf(Asked(), "Click"), 1) << "sound effects are another switch";
}

TEST_F(AudioManager, TurningTheMusicOnWhileItPlaysDoesNotRestartIt) {
    Audio_Manager& audio = Start();
    audio.GetData();
    Engine::AudioSource& music = SourceOf("Music");
    ASSERT_TRUE(music.IsPlaying());
    Seconds(1.0);
    Asked();
    // The music is on already, so neither this nor PlayMusic may ask for a new play. The position
    // staying near the second already played confirms it.
    audio.SwitchStateMusic(false);
    audio.PlayMusic();
    EXPECT_EQ(PlaysOf(Asked(), "Music"), 0);
    EXPECT_GT(music.Time(), 0.9f);
    audio.SwitchStateMusic(true);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(PlayerPrefsManager::GetMusicState(), 0);
    audio.SwitchStateMusic(false);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_LT(music.Time(), 0.1f) << "stopped music starts again from its beginning";
}

TEST_F(AudioManager, ARandomStartLandsWithinTheClip) {
    Audio_Manager& audio = Start();
    audio.playStartRandom = true;
    Engine::AudioSource& music = SourceOf("Music");
    const float length = music.Clip()->Length();
    ASSERT_GT(length, 60.0f);
    for (int i = 0; i < 5; ++i) {
        // Music that is playing is not started again, so it is stopped first. The Asked that
        // follows removes the stop, leaving the new play as the only command to look at.
        audio.StopMusic();
        Asked();
        audio.PlayMusic();
        const auto asked = Asked();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_GE(asked[0].offset, 0.0f);
        // The end is excluded: an offset equal to the length would leave nothing to play.
        EXPECT_LT(asked[0].offset, length);
        EXPECT_TRUE(asked[0].loop);
    }
}

TEST_F(AudioManager, ABurstOfHitsTakesNoMoreThanItsShareOfTheMixer) {
    Audio_Manager& audio = Start();
    Asked();
    // No frame runs inside this loop, so all thirty calls fall at the same moment and only the
    // first gets through.
    for (int i = 0; i < 30; ++i) {
        audio.play("sfx_eff_flesh_hit");
    }
    audio.play("Click");
    auto asked = Asked();
    EXPECT_EQ(PlaysOf(asked, "sfx_eff_flesh_hit"), 1) << "one frame's burst is one hit heard";
    EXPECT_EQ(PlaysOf(asked, "Click"), 1) << "the rest still sounds";
    // Thirty arrows a second for two seconds: a steady rattle at most one start in each
    // repeat gap, never more voices than the source's overlaps.
    int started = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // Every second frame at 60 a second makes 30 calls a second, 60 in the whole loop.
        if (frame % 2 == 0) {
            audio.play("sfx_eff_arrow_shoot");
        }
        // Drained in each frame, so every start is added once and the overlaps are checked while
        // the voices are sounding.
        started += PlaysOf(Asked(), "sfx_eff_arrow_shoot");
        EXPECT_LE(SourceOf("sfx_eff_arrow_shoot").Overlaps(),
                  Engine::AudioSource::kDefaultMaxOverlaps);
        Frames(1);
    }
    EXPECT_GE(started, 20);
    // The extra one is the start at time zero. With a gap of 0.0625 seconds, two seconds would
    // allow 32 + 1 = 33 starts.
    EXPECT_LE(started, static_cast<int>(2.0 / Audio_Manager::kRepeatSeconds) + 1);
    Seconds(0.3);
    audio.play("sfx_eff_flesh_hit");
    EXPECT_EQ(PlaysOf(Asked(), "sfx_eff_flesh_hit"), 1) << "the hits that ended make room";
}

TEST_F(AudioManager, CountsTheStartsOfEachNameButNotTheDroppedOrMutedOnes) {
    Audio_Manager& audio = Start();
    audio.GetData();  // the music starts: one start
    audio.play("Click");
    audio.play("Click");  // the same frame: dropped
    // Ten frames are longer than the repeat gap, so the next click counts and the total becomes 2
    // out of three calls.
    Frames(10);
    audio.play("Click");
    audio.SwitchStateSound(true);
    audio.play("Popup");
    audio.play("No Such Sound");
    const auto& counts = audio.StartCounts();
    EXPECT_EQ(counts.at("Click"), 2);
    EXPECT_EQ(counts.at("Music"), 1);
    // An entry is made by a start, not by a request, so a sound that was only refused is absent
    // and not present with 0.
    EXPECT_FALSE(counts.contains("Popup")) << "muted";
    EXPECT_FALSE(counts.contains("No Such Sound"));
}

TEST_F(AudioManager, UnknownNamesAndAMissingMusicAreLogged) {
    Audio_Manager& audio = Start();
    Engine::LogCapture log;
    audio.play("No Such Sound");
    EXPECT_EQ(log.Entries().size(), 0u) << "play ignores an unknown name";
    audio.stop("No Such Sound");
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "Sound with name No Such Sound doesn't exist!"));
    // With the music entries gone PlayMusic and StopMusic each log the error once, which makes the
    // two counted below.
    std::erase_if(audio.sounds, [](const Sound& s) { return s.audioType == AudioType::Music; });
    audio.PlayMusic();
    audio.StopMusic();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Sound with music doesn't exist!"), 2u);
}

TEST_F(AudioManager, ASecondManagerIsRefusedAndTheFirstPlaysEverySound) {
    Audio_Manager& first = Start();
    const size_t sources = first.sounds.size();
    Engine::LogCapture log;
    Engine::SceneObject& other = world.CreateObject("Other");
    world.BeginBuild();
    auto& second = other.AddComponent<Audio_Manager>();
    // The second manager gets a full table before the build ends, so its having no sources comes
    // from the refusal and not from an empty list.
    second.sounds = first.sounds;
    world.EndBuild();
    EXPECT_EQ(Audio_Manager::instance, &first);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "A second audio manager"));
    // The refused component is gone only after a frame, so the object is searched after this one.
    Frames(1);
    std::vector<Engine::AudioSource*> made;
    other.GetComponents(made);
    EXPECT_TRUE(made.empty()) << "the refused one makes no sources";
    EXPECT_EQ(other.GetComponent<Audio_Manager>(), nullptr);
    EXPECT_EQ(first.sounds.size(), sources);
}

}  // namespace
