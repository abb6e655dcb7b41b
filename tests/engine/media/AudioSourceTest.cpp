/*
 * Checks the two sides of an AudioSource: the play time it keeps from the loop's frames, which
 * needs no mixer, and the commands it posts to AudioCommandQueue. The queue is reached without an
 * instance and outlives a single test, so the fixture empties it first. Tests then call Taken() to
 * receive what was posted since the last drain.
 */
#include <gtest/gtest.h>
#include "ProcessTest.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameMain.h"

#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/media/AudioCommand.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaSystems.h"
#include "engine/runtime/MainLoop.h"
#include "tests/engine/runtime/HeadlessRuntime.h"

namespace {

using Engine::AudioClip;
using Engine::AudioCommand;
using Engine::AudioCommandQueue;
using Engine::AudioSource;

struct AudioFixture : ProcessTest {
    // `source` already exists when this body runs, so the drain clears commands left by an earlier
    // test as well as whatever creating the source may have posted.
    AudioFixture() {
        AudioCommandQueue::Drain([](AudioCommand&) {});
    }
    // `run` must stay the first member, since the references below point into it and `source` is
    // created through `world`.
    Engine::Testing::HeadlessRuntime run;
    Engine::World& world = run.world;
    Engine::MainLoop& loop = run.loop;
    Engine::PhysicsWorld& physics = run.physics;
    AudioSource& source = world.CreateObject("Audio").AddComponent<AudioSource>();

    // Draining empties the queue, so a second call returns just the commands posted in between.
    std::vector<AudioCommand> Taken() {
        std::vector<AudioCommand> out;
        AudioCommandQueue::Drain([&](AudioCommand& c) { out.push_back(c); });
        return out;
    }
};

TEST_F(AudioFixture, AClipPlaysForItsLengthWithoutSoundOutput) {
    source.SetClip(AudioClip::Create("sounds/click.wav", 0.5f));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    loop.RunFor(0.4);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(source.Time(), 0.3f);
    // Together 0.6 s have passed, beyond the clip's 0.5 s.
    loop.RunFor(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioFixture, ALoopingClipPlaysOnAndStopEndsIt) {
    source.SetClip(AudioClip::Create("sounds/music.ogg", 1.0f));
    source.SetLoop(true);
    source.PlayFrom(0.75f);
    // Starting at 0.75 s, the play reaches 1.25 s, which wraps at the length of 1 s to 0.25.
    loop.RunFor(0.5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25f, 0.05f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioFixture, OverlappingPlaysAreQueuedForTheMixerWithTheirVolume) {
    auto click = AudioClip::Create("sounds/click.wav", 0.2f);
    source.SetVolume(0.8f);
    source.PlayOnce(click, 0.5f);
    source.PlayOnce(click);
    // A one-off play counts as playing even though the source has no clip of its own.
    EXPECT_TRUE(source.IsPlaying());
    const std::vector<AudioCommand> taken = Taken();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].kind, AudioCommand::Kind::StartOnce);
    EXPECT_EQ(taken[0].source, source.Id());
    // The command carries the volume of this play, not its product with the source's 0.8, which
    // would be 0.4.
    EXPECT_EQ(taken[0].volume, 0.5f);
    EXPECT_EQ(taken[0].clip, click);
    EXPECT_EQ(source.Clip(), nullptr);  // the source's own clip is not changed
    // The two plays of 0.2 s run at the same time; played one after the other they would last 0.4
    // s and still be heard here.
    loop.RunFor(0.3);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioFixture, ABurstOfOneSoundIsCappedAndFreesAsItsPlaysEnd) {
    auto hit = AudioClip::Create("sounds/hit.wav", 0.25f);
    int accepted = 0;
    for (int i = 0; i < 10; ++i) {
        accepted += source.PlayOnce(hit) ? 1 : 0;
    }
    EXPECT_EQ(accepted, AudioSource::kDefaultMaxOverlaps);
    EXPECT_EQ(source.Overlaps(), AudioSource::kDefaultMaxOverlaps);
    EXPECT_EQ(Taken().size(), static_cast<size_t>(AudioSource::kDefaultMaxOverlaps))
        << "the dropped plays never reach the mixer";
    loop.RunFor(0.3);
    EXPECT_EQ(source.Overlaps(), 0);
    EXPECT_TRUE(source.PlayOnce(hit));
    // The play accepted just above is still running, so it alone fills a limit of one.
    source.SetMaxOverlaps(1);
    EXPECT_FALSE(source.PlayOnce(hit));
    // A request above the limit is clamped, not refused.
    source.SetMaxOverlaps(100);
    EXPECT_EQ(source.MaxOverlaps(), AudioSource::kMaxOverlapsLimit);
}

TEST_F(AudioFixture, CommandsNoMixerTakesDoNotPileUp) {
    source.SetClip(AudioClip::Create("sounds/click.wav", 0.1f));
    // Nothing here drains the queue, so running frames has to let go of commands that nobody took,
    // or they would grow with the 50 plays.
    for (int i = 0; i < 50; ++i) {
        source.Play();
        loop.RunFrame();
    }
    EXPECT_LE(AudioCommandQueue::Size(), 2u);
}

TEST_F(AudioFixture, DeactivatingTheObjectStopsItsSound) {
    source.SetClip(AudioClip::Create("sounds/music.ogg", 10.0f));
    source.SetLoop(true);
    source.Play();
    // Throws away what Play posted, which leaves the Stop as the one command to find below.
    Taken();
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    const std::vector<AudioCommand> taken = Taken();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].kind, AudioCommand::Kind::Stop);
}

TEST_F(AudioFixture, MutingKeepsThePlayButSilencesIt) {
    source.SetVolume(0.6f);
    source.SetMute(true);
    EXPECT_EQ(source.EffectiveVolume(), 0.0f);
    // Mute is kept apart from the volume, so unmuting brings back 0.6 without setting it again.
    source.SetMute(false);
    EXPECT_EQ(source.EffectiveVolume(), 0.6f);
    // Volumes above 1 are clamped to 1.
    source.SetVolume(3.0f);
    EXPECT_EQ(source.Volume(), 1.0f);
}

}  // namespace
