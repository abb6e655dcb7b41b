/*
 * Times one whole main-loop frame of a bare game run filled with moving objects. It reports heap
 * allocations per frame and time per object. The warm-up frames must run before the allocation
 * counter is first read, or one-off growth would count as a steady cost.
 */
#include <benchmark/benchmark.h>

#include "bench/AllocCounter.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/ProcessState.h"
#include "game/GameMain.h"
#include "game/GameRuntime.h"

namespace {

// A frame hook that does a little work on its transform, as a walking enemy would.
struct Mover : Engine::Component {
    void OnFrame() override {
        auto& t = GetTransform();
        t.SetLocalPosition(t.LocalPosition() + glm::vec3(0, 0, -0.01f));
    }
};

void BM_SceneFrame(benchmark::State& state) {
    Lanehold::GameRuntime run(Lanehold::GameRunSettings::Bare());
    Engine::World& world = run.GetWorld();
    Engine::MainLoop& loop = run.Loop();
    for (int i = 0; i < state.range(0); ++i) {
        world.CreateObject("mover").AddComponent<Mover>();
    }
    for (int i = 0; i < 120; ++i) {
        loop.RunFrame();  // warm-up: first-active hooks, buffers grown
    }
    const uint64_t before = AllocCounter::Count();
    int64_t frames = 0;
    for (auto _ : state) {
        loop.RunFrame();
        ++frames;
    }
    const uint64_t allocs = AllocCounter::Count() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / frames : 0.0;
    // The inverted rate is elapsed time divided by frames times objects: 1000 frames of 1000
    // objects in 0.05 s give 5e-8 s, or 50 ns.
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(frames) * state.range(0),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SceneFrame)->Arg(1000);

}  // namespace
