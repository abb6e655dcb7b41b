#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/AllocCounter.h"
#include "engine/runtime/MainLoop.h"

namespace Bench {

// One whole frame of `loop` per iteration, and the heap allocations of those frames as the
// counter "allocs_per_frame".
inline void MeasureFrames(benchmark::State& state, Engine::MainLoop& loop) {
    const uint64_t before = AllocCounter::Count();
    int64_t frames = 0;
    for (auto _ : state) {
        loop.RunFrame();
        ++frames;
    }
    const uint64_t allocs = AllocCounter::Count() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / frames : 0.0;
}

}  // namespace Bench
