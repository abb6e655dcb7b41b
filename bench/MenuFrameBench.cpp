#include <benchmark/benchmark.h>

#include "bench/AllocCounter.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/World.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameMain.h"
#include "game/ProcessState.h"
#include "game/gameplay/data/ContentCheck.h"
#include "game/template/core/UIManager.h"

namespace {

// The game scene of a returning player resting on the menu, as a headless run keeps it: one
// frame of the whole loop with its user interface, once the menu has faded in. Also reports the
// heap allocations per frame and how many times faster than real time (60 frames a second) the
// frame runs.
void BM_MenuFrame(benchmark::State& state) {
    Lanehold::ResetProcessState();  // the preferences in memory: never a real save
    Engine::Prefs::SetInt("First", 1);
    Engine::DataPaths::SetContentDir(LANEHOLD_CONTENT_DIR);
    if (!Korvex::LoadContentAtStartUp().Ok()) {
        state.SkipWithError("the shipped content does not load");
        return;
    }
    {
        Engine::World world;
        Engine::HeadlessBackend backend;
        Engine::MainLoop loop(world, backend);
        Engine::PhysicsWorld physics(world);
        Lanehold::InstallFrameSystems(loop, physics);
        Lanehold::RegisterScenes();
        Engine::SceneLoader::LoadNow(world, Lanehold::FirstScene());
        for (int i = 0; i < 120; ++i) {
            loop.RunFrame();  // warm-up: the menu faded in, buffers grown
        }
        if (UISystems::UIManager::gameState != UISystems::GameState::MENU) {
            state.SkipWithError("the scene did not open on the menu");
            return;
        }
        const uint64_t before = AllocCounter::Count();
        int64_t frames = 0;
        for (auto _ : state) {
            loop.RunFrame();
            ++frames;
        }
        const uint64_t allocs = AllocCounter::Count() - before;
        state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / frames : 0.0;
        state.counters["x_real_time"] =
            benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
        world.Quit();
    }
    Lanehold::ResetProcessState();
}
BENCHMARK(BM_MenuFrame);

}  // namespace
