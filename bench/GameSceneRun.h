#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/AllocCounter.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/ProcessState.h"
#include "game/GameMain.h"
#include "game/gameplay/data/ContentCheck.h"
#include "game/template/core/UIManager.h"

// The whole game scene as a headless run loads it, every frame system installed, on a save kept
// in memory (the benchmarks never touch a real one). Prepare() before making one, Finish() after.
struct GameSceneRun {
    // Resets what the previous run left and loads the shipped content; false, with the
    // benchmark marked as failed, when the content does not load. A returning player's scene
    // opens on the menu, a first launch's in the first chapter.
    static bool Prepare(benchmark::State& state, bool returningPlayer) {
        Engine::ResetProcessState();  // the preferences in memory: never a real save
        if (returningPlayer) {
            Engine::Prefs::SetInt("First", 1);
        }
        Engine::DataPaths::SetContentDir(LANEHOLD_CONTENT_DIR);
        if (!Korvex::LoadContentAtStartUp().Ok()) {
            state.SkipWithError("the shipped content does not load");
            return false;
        }
        return true;
    }
    static void Finish() { Engine::ResetProcessState(); }

    GameSceneRun() {
        Lanehold::InstallFrameSystems(loop, physics);
        Lanehold::RegisterScenes();
        Engine::SceneLoader::LoadNow(world, Lanehold::FirstScene());
    }
    ~GameSceneRun() { world.Quit(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.RunFrame();
        }
    }
    // One frame per benchmark iteration; sets "allocs_per_frame" and returns the frames run.
    int64_t Measure(benchmark::State& state) {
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

    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::MainLoop loop{world, backend};
    Engine::PhysicsWorld physics{world};
};
