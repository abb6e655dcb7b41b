/*
 * Runs particle effects in a headless world and reads their particle counts and states after a
 * given stretch of game time. Effects are added as components and advance only when the loop runs
 * frames, so each test creates or changes an effect, steps the loop and then checks. The timings
 * are chosen around two spans, the length of an emission cycle and the life of a particle, to tell
 * an effect that no longer emits from one that is finished.
 */
#include <gtest/gtest.h>
#include "ProcessTest.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameMain.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/media/MediaSystems.h"
#include "engine/media/ParticleSystem.h"
#include "engine/runtime/MainLoop.h"
#include "tests/engine/runtime/HeadlessRuntime.h"

namespace {

using Engine::ParticleStopBehavior;
using Engine::ParticleSystem;

struct ParticleFixture : ProcessTest {
    ParticleFixture() {}
    // Has to come before the references below: members are initialised in the order they are
    // declared, and these bind to parts of run.
    Engine::Testing::HeadlessRuntime run;
    Engine::World& world = run.world;
    Engine::MainLoop& loop = run.loop;
    Engine::PhysicsWorld& physics = run.physics;

    // A hit effect: one burst, no emission over time, particles living `life` seconds.
    ParticleSystem& Burst(const char* name, int count, float life, bool looping = false) {
        ParticleSystem::Settings s;
        s.duration = 0.5f;
        s.looping = looping;
        s.rate = 0;
        s.bursts = {{0.0f, count}};
        // Equal ends leave nothing to chance, so all particles of a burst die at the same age and
        // the counts in the tests are exact.
        s.lifetime = {life, life};
        return world.CreateObject(name).AddComponent<ParticleSystem>(s);
    }
    void RunSeconds(double seconds) { loop.RunFor(seconds); }
};

TEST_F(ParticleFixture, AOneShotEffectIsAliveUntilItsLastParticleDies) {
    ParticleSystem& p = Burst("Hit", 12, 1.0f);
    loop.RunFrame();
    EXPECT_TRUE(p.IsAlive());
    EXPECT_EQ(p.ParticleCount(), 12);
    RunSeconds(0.6);  // past the cycle: no longer emitting, particles still out
    EXPECT_FALSE(p.IsEmitting());
    EXPECT_TRUE(p.IsAlive());
    // About 1.1 seconds have now passed, more than the particles' life of 1 second.
    RunSeconds(0.5);
    EXPECT_EQ(p.ParticleCount(), 0);
    EXPECT_FALSE(p.IsAlive());
}

TEST_F(ParticleFixture, StopLetsParticlesFinishOrClearsThemByItsBehaviour) {
    ParticleSystem& finishing = Burst("Finishing", 8, 1.0f, true);
    ParticleSystem& clearing = Burst("Clearing", 8, 1.0f, true);
    loop.RunFrame();
    // Both effects hold the same 8 particles at this point, so the difference that follows comes
    // from the stop behaviour alone.
    finishing.Stop(ParticleStopBehavior::StopEmitting);
    clearing.Stop(ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(finishing.IsAlive());
    EXPECT_EQ(finishing.ParticleCount(), 8);
    EXPECT_FALSE(clearing.IsAlive());
    RunSeconds(0.6);  // a looping effect would have burst again; stopped ones do not
    EXPECT_EQ(finishing.ParticleCount(), 8);
    // Together with the 0.6 above this passes the one second of life, so the remaining particles
    // die with no new burst to replace them.
    RunSeconds(0.5);
    EXPECT_FALSE(finishing.IsAlive());
}

TEST_F(ParticleFixture, ALoopingEffectRepeatsItsBurstsEachCycleUntilStopped) {
    ParticleSystem& p = Burst("Loop", 5, 10.0f, true);
    RunSeconds(1.4);  // cycles starting at 0, 0.5 and 1.0
    // Three bursts of 5 make 15; a life of 10 seconds keeps the first burst from dying before the
    // count.
    EXPECT_EQ(p.ParticleCount(), 15);
    EXPECT_TRUE(p.IsPlaying());
}

TEST_F(ParticleFixture, EmissionFollowsTheRateAndStopsAtTheCap) {
    ParticleSystem::Settings s;
    s.rate = 30;
    s.lifetime = {100, 100};
    s.maxParticles = 1000;
    ParticleSystem& p = world.CreateObject("Smoke").AddComponent<ParticleSystem>(s);
    RunSeconds(2.0);
    // 30 a second for 2 seconds is 60, with one either way for how emission falls on frames. A
    // life of 100 seconds means none has died.
    EXPECT_NEAR(p.ParticleCount(), 60, 1);
    // Another 2 seconds at this rate would lead to about 120, so the lowered cap is what ends the
    // count at 70.
    p.EditSettings().maxParticles = 70;
    RunSeconds(2.0);
    EXPECT_EQ(p.ParticleCount(), 70);
}

TEST_F(ParticleFixture, ChildrenPlayStopAndClearWithTheirParent) {
    ParticleSystem& parent = Burst("Parent", 3, 5.0f, true);
    ParticleSystem::Settings s;
    s.rate = 0;
    s.bursts = {{0.0f, 4}};
    s.lifetime = {5, 5};
    // The child does not start by itself, so its 4 particles below can only come from the parent's
    // Play.
    s.playOnEnable = false;
    Engine::SceneObject& childObject = world.CreateObject("Child", &parent.GetTransform());
    ParticleSystem& child = childObject.AddComponent<ParticleSystem>(s);
    // Clears away anything the parent began when it was added, so that Play starts parent and
    // child together.
    parent.Stop(ParticleStopBehavior::StopEmittingAndClear);
    parent.Play();
    loop.RunFrame();
    EXPECT_EQ(child.ParticleCount(), 4);
    EXPECT_TRUE(parent.IsAlive());
    parent.Stop(ParticleStopBehavior::StopEmitting);
    EXPECT_TRUE(parent.IsAlive());  // the particles are still out
    parent.Clear();
    // Clear was called on the parent alone and has to reach the child's particles too.
    EXPECT_EQ(child.ParticleCount(), 0);
    EXPECT_FALSE(parent.IsAlive());
    EXPECT_FALSE(parent.IsAlive(true));
}

TEST_F(ParticleFixture, APooledEffectComesBackFreshAndPlaysOnActivation) {
    ParticleSystem& p = Burst("Pooled", 6, 5.0f);
    loop.RunFrame();
    // Switching the object off drops its particles at once, with no frame in between. Switching it
    // on again must replay the burst without a call to Play, giving 6 once more.
    p.Object().SetActive(false);
    EXPECT_EQ(p.ParticleCount(), 0);
    EXPECT_FALSE(p.IsAlive());
    p.Object().SetActive(true);
    loop.RunFrame();
    EXPECT_EQ(p.ParticleCount(), 6);
}

TEST_F(ParticleFixture, ParticlesFallUnderGravityAndMoveInWorldSpace) {
    ParticleSystem::Settings s;
    s.rate = 0;
    s.bursts = {{0.0f, 1}};
    // Without a starting speed gravity is the only thing that moves the particle, so x must stay
    // as it was.
    s.speed = {0, 0};
    s.gravity = 1;
    s.lifetime = {5, 5};
    ParticleSystem& p = world.CreateObject("Drop").AddComponent<ParticleSystem>(s);
    p.GetTransform().SetPosition({1, 10, 2});
    loop.RunFrame();
    ASSERT_EQ(p.ParticleCount(), 1);
    const glm::vec3 start = p.WorldPosition(p.Particles()[0]);
    p.GetTransform().SetPosition({50, 50, 50});  // world space: the emitter moving leaves it
    RunSeconds(0.5);
    const glm::vec3 now = p.WorldPosition(p.Particles()[0]);
    EXPECT_NEAR(now.x, start.x, 1e-4f);
    // Free fall at 9.81 covers about 1.2 units in half a second (0.5 * 9.81 * 0.25), so a limit of
    // 1 leaves some room for the time step.
    EXPECT_LT(now.y, start.y - 1.0f);
}

TEST_F(ParticleFixture, EffectsLeaveTheGameRandomSequenceAlone) {
    Engine::Random::Seed(7);
    const uint32_t first = Engine::Random::NextUInt();
    // Seeding again rewinds the sequence to just before first. The effect then has spread, radius
    // and a range of lifetimes to vary; a single draw from the game's generator would make the
    // next number differ.
    Engine::Random::Seed(7);
    ParticleSystem::Settings s;
    s.rate = 200;
    s.spreadAngle = 180;
    s.radius = 1;
    s.lifetime = {0.2f, 1.0f};
    world.CreateObject("Sparks").AddComponent<ParticleSystem>(s);
    RunSeconds(0.5);
    EXPECT_EQ(Engine::Random::NextUInt(), first);
}

}  // namespace
