/*
 * Plays hits through one HitParticles component in a headless main loop and inspects the live
 * particles by world position. The fixture registers a single kind, 1, whose particles stand
 * still, so a particle's position stays the position of its hit. Time passes only through
 * RunFrame, which makes the burst and lifetime checks exact to a frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ProcessTest.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/media/MediaSystems.h"
#include "engine/media/ParticleSystem.h"
#include "engine/runtime/MainLoop.h"
#include "game/gameplay/extra_components/particle_system/HitParticles.h"

namespace {

using Korvex::HitParticles;

struct HitParticlesTest : ProcessTest {
    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::MainLoop loop{world, backend};
    // Members are built in order of declaration: the loop needs the world and the backend, and
    // this component needs the world.
    HitParticles& hits = world.CreateObject("Particles").AddComponent<HitParticles>();

    HitParticlesTest() {
        Engine::MediaSystems::Install(loop);
        Korvex::ParticleData data;
        data.particleName = "Spark Hit";
        Engine::ParticleSystem::Settings s;
        s.looping = false;
        s.rate = 0.0f;
        s.lifetime = {0.5f, 0.5f};
        s.speed = {0.0f, 0.0f};
        s.maxParticles = 8;
        // One hit gives three particles at once and two more after 0.2 s. Two hits therefore show
        // 6 at first and 10 later.
        s.bursts = {{0.0f, 3}, {0.2f, 2}};
        data.systems.push_back(s);
        hits.AddKind(1, data);
        loop.RunFrame();
    }
    // Collects from all enabled systems, so a stray system that emits would also be noticed.
    std::vector<glm::vec3> Particles() const {
        std::vector<glm::vec3> out;
        for (const Engine::ParticleSystem* s : Engine::ParticleSystem::Enabled()) {
            for (const auto& p : s->Particles()) {
                out.push_back(s->WorldPosition(p));
            }
        }
        return out;
    }
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame: 0.25 s is 15 frames and 0.3 s is 18.
        for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) {
            loop.RunFrame();
        }
    }
};

TEST_F(HitParticlesTest, AHitEmitsItsBurstsWhereItHappenedAndNothingMoreOnItsOwn) {
    EXPECT_TRUE(Particles().empty()) << "the shared system does not play by itself";
    ASSERT_TRUE(hits.Play(1, {1.0f, 2.0f, 3.0f}));
    ASSERT_TRUE(hits.Play(1, {-4.0f, 0.0f, 9.0f}));
    std::vector<glm::vec3> now = Particles();
    ASSERT_EQ(now.size(), 6u) << "the first burst of each hit at once";
    EXPECT_EQ(now.front(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(now.back(), glm::vec3(-4.0f, 0.0f, 9.0f));
    Seconds(0.25);
    EXPECT_EQ(Particles().size(), 10u) << "the later burst after its time";
    // That makes 0.75 s in total, just past the 0.7 s at which the particles of the later burst
    // end (0.2 + 0.5).
    Seconds(0.5);
    EXPECT_TRUE(Particles().empty()) << "each lives its lifetime";
    EXPECT_FALSE(hits.Play(2, {})) << "a kind it does not show";
}

TEST_F(HitParticlesTest, ClearingDropsTheParticlesAndTheBurstsStillToCome) {
    hits.Play(1, {});
    hits.Clear();
    EXPECT_TRUE(Particles().empty());
    // Runs past the 0.2 s mark, where a burst that had survived the clearing would show up.
    Seconds(0.3);
    EXPECT_TRUE(Particles().empty());
}

}  // namespace
