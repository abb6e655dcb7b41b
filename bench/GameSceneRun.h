#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/AllocCounter.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/MainLoop.h"
#include "game/GameRuntime.h"
#include "game/template/core/UIManager.h"

// The whole game scene as a headless run loads it, every frame system installed, on a save kept
// in memory (the benchmarks never touch a real one). A returning player's scene opens on the
// menu, a first launch's in the first chapter. The process is fresh before and after it.
struct GameSceneRun {
    struct Options {
        bool returningPlayer = false;
        uint64_t seed = 0;
        // The game's progress lines would flood the output.
        bool quiet = false;
    };

    // Marks the benchmark as failed when the shipped content does not load.
    GameSceneRun(benchmark::State& state, Options options) : run(Settings(options)) {
        if (!run.Started()) {
            state.SkipWithError("the shipped content does not load");
        }
    }
    bool Ok() const { return run.Started(); }

    Engine::World& World() { return run.GetWorld(); }
    Engine::PhysicsWorld& Physics() { return run.Physics(); }
    void Frames(int count) { run.Frames(count); }
    // One frame per benchmark iteration; sets "allocs_per_frame" and returns the frames run.
    int64_t Measure(benchmark::State& state) {
        Engine::MainLoop& loop = run.Loop();
        const uint64_t before = AllocCounter::Count();
        int64_t frames = 0;
        for (auto _ : state) {
            loop.RunFrame();
            ++frames;
        }
        const uint64_t allocs = AllocCounter::Count() - before;
        state.counters["allocs_per_frame"] =
            frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
        return frames;
    }

  private:
    static Lanehold::GameRunSettings Settings(Options options) {
        Lanehold::GameRunSettings settings;
        settings.engine.seed = options.seed;
        if (options.quiet) {
            settings.engine.logSink = [](Engine::LogLevel, std::string_view) {};
        }
        settings.start = Lanehold::GameRunSettings::Start::GameScene;
        settings.beforeScene = [returning = options.returningPlayer] {
            if (returning) {
                Engine::Prefs::SetInt("First", 1);
            }
        };
        return settings;
    }

    Lanehold::GameRuntime run;
};
