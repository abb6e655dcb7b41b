/*
 * Measures the time and heap allocations of hit particles and floating damage texts under a steady
 * load. The benchmark loads just those two kinds of content, builds a bare game with a pool
 * manager and both controllers, then has one lambda spawn three hits and run a frame. The same
 * lambda serves the warm-up and the measured loop, so the measured frames carry on from the
 * warm-up's frame number and meet pools that have already grown.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocCounter.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/media/MediaSystems.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/ProcessState.h"
#include "game/GameMain.h"
#include "game/GameRuntime.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/data/loaders/FloatingTextsLoader.h"
#include "game/gameplay/data/loaders/ParticlesLoader.h"
#include "game/gameplay/extra_components/floating_text/FloatingTextController.h"
#include "game/gameplay/extra_components/particle_system/ParticlesController.h"
#include "game/gameplay/extra_components/pool_manager/PoolManager.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/Tween.h"
#include "game/scene/FloatingTextTemplates.h"
#include "game/scene/ParticleTemplates.h"

namespace {

// Also the unit of the reported time: one benchmark iteration is 600 frames, so 30 ms reported
// means 0.05 ms a frame.
constexpr int kFramesPerIteration = 600;

// Combat's share of the effects: every frame a few projectiles land, each with its hit
// particle and damage number, on the shipped effects. Measured after the pools have grown to
// the working size.
void BM_EffectsPlay(benchmark::State& state) {
    Engine::ContentReport report;
    Korvex::ContentLoad load(LANEHOLD_CONTENT_DIR, report);
    Korvex::GameContent content;
    Korvex::LoadParticlesContent(load, content);
    Korvex::LoadFloatingTextsContent(load, content);
    // Both loaders work through the load that was given this report, so one check covers the
    // particles and the texts.
    if (!report.Ok()) {
        state.SkipWithError("the shipped effects do not load");
        return;
    }

    Lanehold::GameRuntime game(Lanehold::GameRunSettings::Bare());
    Engine::World& world = game.GetWorld();
    Engine::MainLoop& loop = game.Loop();
    Korvex::DGTween::Tween::Init(300, 30, 0, false);
    world.CreateObject("[POOLS]").AddComponent<Korvex::PoolManager>();
    auto& particles = world.CreateObject("[PARTICLES]").AddComponent<Korvex::ParticlesController>();
    Lanehold::ParticleTemplates::Author(particles, content.particlesDatabase);
    particles.Initialise();
    auto& texts = world.CreateObject("[TEXTS]").AddComponent<Korvex::FloatingTextController>();
    Lanehold::FloatingTextTemplates::Author(texts, content.floatingTextsDatabase);
    texts.Inititalise();

    const int hits[] = {Korvex::ParticlesController::GetHash("Shotgun Hit"),
                        Korvex::ParticlesController::GetHash("Lava Hit"),
                        Korvex::ParticlesController::GetHash("Tesla Wall Hit")};
    const int styles[] = {Korvex::FloatingTextController::GetHash("Hit"),
                          Korvex::FloatingTextController::GetHash("HitResist"),
                          Korvex::FloatingTextController::GetHash("HitWeakness")};
    long frame = 0;
    auto run = [&] {
        for (int k = 0; k < 3; ++k) {
            // The three hits stand side by side at x -1, 0 and 1, while z steps from 5 to 14 and
            // starts over every ten frames; frame 23 puts them at z 8.
            const glm::vec3 at(static_cast<float>(k) - 1.0f, 1.0f,
                               5.0f + static_cast<float>(frame % 10));
            Korvex::ParticlesController::PlayParticle(hits[k])->SetPosition(at);
            Korvex::FloatingTextController::SpawnFloatingText(styles[k], "123", at,
                                                              glm::quat(1, 0, 0, 0), 0.6f);
        }
        loop.RunFrame();
        ++frame;
    };
    for (int i = 0; i < kFramesPerIteration; ++i) {
        run();  // warm-up: pools, case stores and particle buffers reach their working size
    }

    // Read after the warm-up, so first-time growth stays out. The count takes in the spawn calls
    // as well as the frame itself, since both happen inside run.
    const uint64_t before = AllocCounter::Count();
    int64_t frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerIteration; ++i) {
            run();
        }
        // Counted in frames rather than iterations, so that the average below is per frame: 2
        // iterations with 600 allocations between them give 0.5.
        frames += kFramesPerIteration;
    }
    const uint64_t allocs = AllocCounter::Count() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["active_effects"] = Korvex::ParticlesController::ActiveParticlesCount();
    Korvex::DGTween::Tween::DestroyObject();
}
BENCHMARK(BM_EffectsPlay)->Unit(benchmark::kMillisecond);

}  // namespace
