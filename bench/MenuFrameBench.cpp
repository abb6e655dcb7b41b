#include <benchmark/benchmark.h>

#include "bench/GameSceneRun.h"

namespace {

// The game scene of a returning player resting on the menu, as a headless run keeps it: one
// frame of the whole loop with its user interface, once the menu has faded in. Also reports the
// heap allocations per frame and how many times faster than real time (60 frames a second) the
// frame runs.
void BM_MenuFrame(benchmark::State& state) {
    GameSceneRun run(state, {.returningPlayer = true});
    if (!run.Ok()) {
        return;
    }
    run.Frames(120);  // warm-up: the menu faded in, buffers grown
    if (UISystems::UIManager::gameState != UISystems::GameState::MENU) {
        state.SkipWithError("the scene did not open on the menu");
        return;
    }
    const int64_t frames = run.Measure(state);
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MenuFrame);

}  // namespace
