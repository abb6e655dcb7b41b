#include <benchmark/benchmark.h>

#include <array>

#include "bench/AllocCounter.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/ProcessState.h"
#include "game/GameMain.h"
#include "game/GameRuntime.h"
#include "game/gameplay/extra_components/pool_manager/Pool.h"
#include "game/gameplay/extra_components/pool_manager/PoolManager.h"
#include "game/gameplay/extra_components/pool_manager/PoolSettings.h"
#include "game/gameplay/extra_components/pool_manager/PooledObjectSettings.h"

namespace {

constexpr int kPoolSize = 64;

// A projectile-like component with a frame hook, so the copies take part in the frame.
struct BenchShot : Engine::Component {
    float travelled = 0;
    void OnFrame() override { travelled += 0.1f; }
};

// A weapon's use of its pool: a volley takes every copy, placed and turned at the muzzle, and
// the copies return by deactivating themselves. The warm-up runs frames between the volleys
// (the copies' first-active hooks); the measured volleys are the requests and returns alone.
void BM_PoolRequest(benchmark::State& state) {
    Lanehold::GameRuntime run(Lanehold::GameRunSettings::Bare());
    Engine::World& world = run.GetWorld();
    Engine::MainLoop& loop = run.Loop();
    world.CreateObject("[POOLS]").AddComponent<Korvex::PoolManager>();
    Engine::SceneObject& container = world.CreateObject("Bullets");
    Korvex::Pool pool(Korvex::PoolSettings(
        "Bullet",
        Engine::ObjectTemplate("Bullet",
                               [](Engine::SceneObject& root) { root.AddComponent<BenchShot>(); }),
        kPoolSize, false, &container.GetTransform()));

    std::array<Engine::SceneObject*, kPoolSize> out{};
    auto volley = [&](int round, bool runFrame) {
        for (int i = 0; i < kPoolSize; ++i) {
            const float x = static_cast<float>(i % 8) * 0.25f;
            out[static_cast<size_t>(i)] =
                pool.GetPooledObject(Korvex::PooledObjectSettings(true, false)
                                         .SetPosition({x, 1.0f, static_cast<float>(round % 5)})
                                         .SetEulerRotation({0.0f, static_cast<float>(i), 0.0f}));
        }
        if (runFrame) {
            loop.RunFrame();
        }
        for (Engine::SceneObject* copy : out) {
            if (copy) {
                copy->SetActive(false);
            }
        }
    };
    for (int round = 0; round < 8; ++round) {
        volley(round, true);  // warm-up: copies made, first-active hooks run
    }

    const uint64_t before = AllocCounter::Count();
    int64_t requests = 0;
    int round = 0;
    for (auto _ : state) {
        volley(round++, false);
        requests += kPoolSize;
        benchmark::DoNotOptimize(out.data());
    }
    const uint64_t allocs = AllocCounter::Count() - before;
    state.counters["allocs_per_request"] =
        static_cast<double>(allocs) / static_cast<double>(requests);
    state.counters["ns_per_request"] = benchmark::Counter(
        static_cast<double>(requests), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PoolRequest);

}  // namespace
