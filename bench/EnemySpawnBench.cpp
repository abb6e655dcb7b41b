/*
 * Times the building of one zombie from its registered template and averages the heap allocations
 * it takes. The template library is static state that outlives the local world, so it is cleared
 * before the templates are registered and again at the end.
 */
#include <benchmark/benchmark.h>

#include "bench/AllocCounter.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/io/ContentReport.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/enemy/EnemyTemplateLibrary.h"
#include "game/gameplay/enemy/EnemyType.h"
#include "game/scene/EnemyTemplates.h"

namespace {

// Building one zombie from its template, as a pool does when it grows: heap allocations per
// zombie built (what a wave that outgrows its pool costs at once).
void BM_EnemySpawn(benchmark::State& state) {
    Engine::Clock::Reset();
    Engine::World world;
    Korvex::Combat::EnemyTemplateLibrary::Clear();
    Engine::ContentReport report;
    Lanehold::EnemyTemplates::RegisterAll(
        glm::vec3(46.0f, 0.0f, 0.0f), nullptr,
        Korvex::ContentLoad::LoadAll(LANEHOLD_CONTENT_DIR, report)->enemyLooksDatabase);
    const Engine::ObjectTemplate* zombie = Korvex::Combat::EnemyTemplateLibrary::Find(
        std::string(Korvex::Combat::ToString(Korvex::Combat::EnemyType::NormalZombie)));
    if (!zombie) {
        state.SkipWithError("no zombie template");
        return;
    }
    uint64_t allocs = 0;
    int64_t spawns = 0;
    for (auto _ : state) {
        // The two counts bracket Instantiate alone, so neither the removal below nor the
        // benchmark's own bookkeeping adds to the sum.
        const uint64_t before = AllocCounter::Count();
        Engine::SceneObject& o = world.Instantiate(*zombie);
        allocs += AllocCounter::Count() - before;
        ++spawns;
        // Removal happens with the timer stopped, and in every iteration, so that zombies do not
        // pile up in the world as the iterations add up.
        state.PauseTiming();
        world.Destroy(o);
        world.FlushDestroys();
        state.ResumeTiming();
    }
    state.counters["allocs_per_spawn"] =
        spawns ? static_cast<double>(allocs) / static_cast<double>(spawns) : 0.0;
    Korvex::Combat::EnemyTemplateLibrary::Clear();
}
BENCHMARK(BM_EnemySpawn);

}  // namespace
