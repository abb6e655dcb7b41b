/*
 * Drives the ParticlesController through complete frames of a bare game runtime: effects are
 * registered by name, played from pools, and taken back once they have finished. Tests reach the
 * controller's static interface, while the fixture's pointer serves to fill in its lists before
 * Initialise. A returned effect is recognised by its object being inactive and by the active count
 * going down. Because returns happen at a periodic check and not at the moment an effect ends,
 * most timing expectations allow for up to five frames. The ring effect is covered too, with its
 * size and colour followed along a tween.
 */
#include "game/gameplay/extra_components/particle_system/ParticlesController.h"

#include <gtest/gtest.h>
#include "ProcessTest.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameMain.h"

#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/media/MediaSystems.h"
#include "engine/media/Mesh.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/TrailRenderer.h"
#include "engine/runtime/MainLoop.h"
#include "game/GameRuntime.h"
#include "game/gameplay/extra_components/particle_system/TrailParticleBehaviour.h"
#include "game/gameplay/extra_components/pool_manager/PoolManager.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/Tween.h"

namespace Korvex {
namespace {

using Engine::LogLevel;
using Engine::ParticleSystem;
using Engine::SceneObject;

// These live at file scope because the behaviours are created inside template copies, where a test
// has no handle on them. The fixture's constructor sets them back to zero.
int activations = 0;
int disables = 0;

struct CountingBehaviour : ParticleBehaviour {
    void OnParticleActivated() override { ++activations; }
    void OnParticleDisabled() override { ++disables; }
};

// Emits without end until it is stopped. The lifetime range has equal ends, so the time the last
// particle disappears can be calculated.
ParticleSystem::Settings Looping(float lifetime) {
    ParticleSystem::Settings s;
    s.looping = true;
    s.duration = 1.0f;
    s.rate = 30.0f;
    s.lifetime = {lifetime, lifetime};
    return s;
}

// Emits five particles at time zero and nothing afterwards, so the effect finishes by itself once
// the lifetime has run out.
ParticleSystem::Settings OneShot(float lifetime) {
    ParticleSystem::Settings s;
    s.looping = false;
    s.duration = 0.1f;
    s.rate = 0.0f;
    s.bursts = {{0.0f, 5}};
    s.lifetime = {lifetime, lifetime};
    return s;
}

Engine::ObjectTemplate EffectTemplate(std::string name, ParticleSystem::Settings settings) {
    // The settings are captured by value, because the builder runs later, for each copy made, when
    // the function's argument is long gone.
    return Engine::ObjectTemplate(std::move(name), [settings](SceneObject& root) {
        root.AddComponent<ParticleSystem>(settings);
    });
}

// Sets up the tweens, a pool manager and an uninitialised controller. Each test adds its effects
// first and then calls Initialise itself.
struct ParticlesFixture : ProcessTest {
    ParticlesFixture() {
        activations = 0;
        disables = 0;
        DGTween::Tween::Init(300, 30, 10, false);
        // The pool manager comes before the controller, whose effects are drawn from pools.
        world.CreateObject("[POOLS]").AddComponent<PoolManager>();
        controller = &world.CreateObject("[PARTICLES]").AddComponent<ParticlesController>();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            loop.RunFrame();
        }
    }
    static SceneObject& ObjectOf(ParticleCase* c) { return c->particleSystem->Object(); }

    // The runtime owns the world, the loop and the physics. The references below bind to it, so it
    // must be declared before them.
    Lanehold::GameRuntime run{Lanehold::GameRunSettings::Bare()};
    Engine::World& world = run.GetWorld();
    Engine::MainLoop& loop = run.Loop();
    Engine::PhysicsWorld& physics = run.Physics();
    ParticlesController* controller = nullptr;
};

TEST_F(ParticlesFixture, FinishedEffectsGoBackToTheirPoolAtTheCheckEveryFifthFrame) {
    controller->particles.push_back(Particle("Puff", EffectTemplate("Puff", OneShot(1.0f))));
    controller->Initialise();
    // The second round plays a pooled copy and starts right after a check, so the five-frame count
    // begins again from there: frames 6 to 9 leave the effect alone and frame 10 returns it.
    for (int round = 0; round < 2; ++round) {
        ParticleCase* c = ParticlesController::PlayParticle("Puff");
        ASSERT_NE(c, nullptr);
        SceneObject& effect = ObjectOf(c);
        // Stopping and clearing makes the effect finished at once, so the only thing left to wait
        // for is the check.
        c->ForceDisable(Engine::ParticleStopBehavior::StopEmittingAndClear);
        EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 1);
        Frames(4);
        EXPECT_TRUE(effect.ActiveSelf()) << "round " << round << ": no check before frame 5";
        Frames(1);
        EXPECT_FALSE(effect.ActiveSelf()) << "round " << round;
        EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
        EXPECT_TRUE(ParticlesController::ActiveParticles().empty());
    }
}

TEST_F(ParticlesFixture, DurationStopsALoopingEffectAndItsLastParticlesFinishFirst) {
    controller->particles.push_back(Particle("Fire", EffectTemplate("Fire", Looping(0.5f))));
    controller->Initialise();
    // SetDuration returns the case itself, which is what allows it to be chained on the play call.
    ParticleCase* c = ParticlesController::PlayParticle("Fire")->SetDuration(2.0f);
    // The system and its object are kept separately, as the loop below goes on reading them after
    // the case has been returned.
    ParticleSystem* system = c->particleSystem.Get();
    SceneObject& effect = system->Object();

    float stoppedAt = -1;
    float returnedAt = -1;
    int particlesWhenStopped = 0;
    // 300 frames are 5 s, a limit that ends the loop if the effect is never returned.
    for (int frame = 0; frame < 300 && returnedAt < 0; ++frame) {
        loop.RunFrame();
        // Records only the first frame without emission, together with the particles still in
        // flight at that moment.
        if (stoppedAt < 0 && !system->IsEmitting()) {
            stoppedAt = Engine::Clock::Time();
            particlesWhenStopped = system->ParticleCount();
        }
        if (!effect.ActiveSelf()) {
            returnedAt = Engine::Clock::Time();
        }
    }
    ASSERT_GT(stoppedAt, 2.0f);
    // A check may come up to five frames after the 2 s have passed. The extra half frame absorbs
    // rounding in the clock.
    EXPECT_LT(stoppedAt, 2.0f + 5.5f / 60.0f) << "stopped at the first check after 2 s";
    EXPECT_GT(particlesWhenStopped, 0) << "stopping lets the particles out finish";
    // The youngest particle can be about 1/30 s old when emission stops, which leaves it about
    // 0.47 s of its 0.5 s. The lower bound of 0.4 s stays below that.
    ASSERT_GT(returnedAt, stoppedAt + 0.4f);
    EXPECT_LT(returnedAt, stoppedAt + 0.5f + 5.5f / 60.0f);
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
}

TEST_F(ParticlesFixture, AnEffectDestroyedWithItsTargetIsDroppedAtTheNextCheck) {
    controller->particles.push_back(Particle("Fire", EffectTemplate("Fire", Looping(0.5f))));
    controller->Initialise();
    SceneObject& enemy = world.CreateObject("enemy");
    enemy.GetTransform().SetPosition({0, 0, 10});
    ParticleCase* c =
        ParticlesController::PlayParticle("Fire")->SetTarget(enemy.GetTransform(), {0, 1, 0});
    EXPECT_EQ(ObjectOf(c).Parent(), &enemy);
    EXPECT_NEAR(ObjectOf(c).GetTransform().Position().z, 10, 1e-5);
    // A second effect without a target is the control: it must survive the check that drops the
    // destroyed one.
    ParticlesController::PlayParticle("Fire");
    // Destroying the enemy takes its child, the effect, along with it, so the active list holds a
    // case whose system is gone until the next check.
    world.Destroy(enemy);
    Frames(5);
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 1) << "only the destroyed one left";
    ASSERT_EQ(ParticlesController::ActiveParticles().size(), 1u);
    EXPECT_TRUE(ParticlesController::ActiveParticles()[0]->HasSystem());
    EXPECT_NE(ParticlesController::PlayParticle("Fire"), nullptr) << "the pool replaces it";
}

TEST_F(ParticlesFixture, MissingNamesAndHashesAreLoggedAndASecondRegistrationIsRefused) {
    controller->particles.push_back(Particle("Hit", EffectTemplate("Hit", OneShot(0.2f))));
    // The same name with a different template: the name alone decides whether a registration is
    // refused.
    controller->particles.push_back(Particle("Hit", EffectTemplate("Other", OneShot(0.2f))));
    Engine::LogCapture capture;
    controller->Initialise();
    EXPECT_EQ(capture.Count(LogLevel::Error,
                            "[Particle Controller]: Particle with name Hit already register!"),
              1u);
    // A refused registration returns -1 in place of a hash. The name was taken by the list during
    // Initialise, so both ways of registering share one registry.
    EXPECT_EQ(ParticlesController::RegisterParticle("Hit", EffectTemplate("Hit", OneShot(1))), -1);
    const int hash =
        ParticlesController::RegisterParticle("Spark", EffectTemplate("S", OneShot(1)));
    EXPECT_EQ(hash, ParticlesController::GetHash("Spark"));
    EXPECT_NE(ParticlesController::PlayParticle(hash), nullptr);

    // Drops the earlier duplicate errors, so that the checks below see only what the failed plays
    // log.
    capture.Clear();
    EXPECT_EQ(ParticlesController::PlayParticle("Shotgun Hit"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "[Particles System]: Particle with type Shotgun Hit is missing!"));
    // GetHash works for a name that was not registered. The failure appears only when the hash is
    // played.
    const int unknown = ParticlesController::GetHash("Nothing");
    EXPECT_EQ(ParticlesController::PlayParticle(unknown), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[Particles System]: Particle with hash " +
                                                      std::to_string(unknown) + " is missing!"));
}

TEST_F(ParticlesFixture, CaseSettersPlaceTheEffectAndAReturnedCopyIsReused) {
    controller->particles.push_back(Particle("Up", EffectTemplate("Upgrade", OneShot(0.1f))));
    controller->Initialise();
    ParticleCase* c = ParticlesController::PlayParticle("Up")
                          ->SetPosition({1, 2, 3})
                          ->SetScale(glm::vec3(5))
                          ->SetRotation(Engine::Transform::Euler({0, 180, 0}));
    SceneObject& effect = ObjectOf(c);
    EXPECT_EQ(effect.GetTransform().Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(effect.GetTransform().LocalScale(), glm::vec3(5));
    EXPECT_TRUE(c->particleSystem->IsPlaying());
    EXPECT_EQ(effect.Name(), "Upgrade(Clone) e1") << "an empty pool grows from its first play";
    // Half a second, far longer than the 0.1 s lifetime plus the wait for a check, so the copy is
    // back in its pool.
    Frames(30);
    EXPECT_FALSE(effect.ActiveSelf());
    ParticleCase* again = ParticlesController::PlayParticle("Up");
    // The same object comes out again, and its system has to be restarted, since it had finished
    // in its first use.
    EXPECT_EQ(&ObjectOf(again), &effect);
    EXPECT_TRUE(again->particleSystem->IsPlaying());
}

TEST_F(ParticlesFixture, SpecialBehaviourIsToldOfPlaysAndReturnsAndTrailsAreWiped) {
    controller->particles.push_back(Particle(
        "Trail",
        Engine::ObjectTemplate("Trail",
                               [](SceneObject& root) {
                                   root.AddComponent<ParticleSystem>(OneShot(0.1f));
                                   auto& trail = root.AddComponent<Engine::TrailRenderer>();
                                   // The behaviour wipes the trails it has been given, so the
                                   // builder must register the renderer here.
                                   root.AddComponent<TrailParticleBehaviour>().trails.push_back(
                                       &trail);
                               }),
        true));
    controller->particles.push_back(
        Particle("Count",
                 Engine::ObjectTemplate("Count",
                                        [](SceneObject& root) {
                                            root.AddComponent<ParticleSystem>(OneShot(0.1f));
                                            root.AddComponent<CountingBehaviour>();
                                        }),
                 true));
    controller->Initialise();
    ParticleCase* trailCase = ParticlesController::PlayParticle("Trail");
    ParticlesController::PlayParticle("Count");
    EXPECT_EQ(activations, 1);
    auto* trail = ObjectOf(trailCase).GetComponent<Engine::TrailRenderer>();
    // The trail needs movement to gain points. Five frames are about 0.083 s, still within the
    // particles' 0.1 s, so the effect is out when ClearParticles is called.
    for (int i = 0; i < 5; ++i) {
        ObjectOf(trailCase).GetTransform().Translate({0, 0, 1});
        loop.RunFrame();
    }
    EXPECT_GT(trail->PointCount(), 0u);
    // Returns the effects at once, without waiting for the periodic check, and still runs the
    // behaviours' disable hook.
    ParticlesController::ClearParticles();
    EXPECT_EQ(trail->PointCount(), 0u);
    EXPECT_EQ(disables, 1);
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
}

TEST_F(ParticlesFixture, RingGrowsAlongItsGradientAndGoesBackToItsPool) {
    // Rings are set up during Initialise, so the switch and the template are filled in before it.
    controller->ringEffectController.isActive = true;
    controller->ringEffectController.ringEffectTemplate =
        Engine::ObjectTemplate("Ring", [](SceneObject& root) {
            root.AddComponent<Engine::MeshRenderer>(Engine::Share(Engine::Mesh::Ring(0.8f, 1.0f)));
        });
    controller->Initialise();
    ASSERT_NE(ParticlesController::RingEffectController(), nullptr);
    // Red and opaque at the start, blue and transparent at the end, so red, blue and alpha all
    // show how far the tween has come.
    const Engine::Gradient gradient =
        Engine::Gradient::Between(glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 0));
    auto ring = ParticlesController::RingEffectController()->SpawnEffect(
        {0, 0, 5}, gradient, 2.1f, 1.0f, DGTween::Ease::Type::Linear);
    ASSERT_NE(ring, nullptr);
    SceneObject& object = *ring->ringObject;
    auto* renderer = object.GetComponent<Engine::MeshRenderer>();
    glm::vec4 color;
    ASSERT_TRUE(renderer->Overrides().GetColor("_Color", color));
    EXPECT_EQ(color, glm::vec4(1, 0, 0, 1));
    // The ring starts at zero and ends at the requested 2.1 after 1 s.
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(0));
    EXPECT_EQ(object.GetTransform().Position(), glm::vec3(0, 0, 5));

    Frames(30);  // half a second
    // Halfway through, the size is 0.5 * (2.1 - 0.1) + 0.1 = 1.1. The tolerance of 0.02 is a
    // little more than one frame's growth of about 0.017... of the time, and the linear ease keeps
    // the sum simple.
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 0.5f * 2.0f + 0.1f, 0.02f);
    renderer->Overrides().GetColor("_Color", color);
    EXPECT_NEAR(color.r, 0.5f, 0.02f);
    EXPECT_NEAR(color.b, 0.5f, 0.02f);
    // 62 frames in total, just over the ring's 1 s. The final size and colour are reached exactly,
    // and they stay on the returned object.
    Frames(32);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(2.1f));
    renderer->Overrides().GetColor("_Color", color);
    EXPECT_EQ(color, glm::vec4(0, 0, 1, 0));

    // The overload without a gradient falls back to a default one.
    auto defaulted = ParticlesController::RingEffectController()->SpawnEffect(
        {0, 0, 0}, 1.0f, 0.5f, DGTween::Ease::Type::QuadOut);
    ASSERT_NE(defaulted, nullptr);
    EXPECT_EQ(defaulted->ringObject.Get(), &object) << "the returned ring is reused";
}

TEST_F(ParticlesFixture, ASecondStartReplacesTheRegistryWithoutRefusalsOrLeftovers) {
    controller->particles.push_back(Particle("Fire", EffectTemplate("Fire", Looping(0.5f))));
    controller->Initialise();
    // A Ref and not a pointer, because the object is about to be destroyed and the Ref then
    // compares equal to null.
    Engine::Ref<SceneObject> first = &ObjectOf(ParticlesController::PlayParticle("Fire"));
    Engine::LogCapture capture;
    controller->Initialise();
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u) << "the names are registered afresh";
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
    // Destruction takes effect within a frame, so the old copy can be tested for only after one
    // has run.
    loop.RunFrame();
    EXPECT_EQ(first, nullptr) << "the first start's copies are gone";
    EXPECT_NE(ParticlesController::PlayParticle("Fire"), nullptr);
}

// isActive is left unset. The ring controller still exists after Initialise, but a spawn request
// gives null, which callers have to expect.
TEST_F(ParticlesFixture, RingsThatAreOffSpawnNothing) {
    controller->Initialise();
    EXPECT_EQ(ParticlesController::RingEffectController()->SpawnEffect({0, 0, 0}, 1.0f, 0.5f,
                                                                       DGTween::Ease::Type::Linear),
              nullptr);
}

}  // namespace
}  // namespace Korvex
