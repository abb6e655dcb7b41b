#include <benchmark/benchmark.h>

#include <memory>

#include "bench/GameSceneRun.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/gameplay/core/PlayerStatsManager.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/level_system/ActiveRoom.h"

namespace {

using Korvex::Combat::BaseEnemyBehavior;
using Korvex::Combat::EnemyType;
using Korvex::LevelSystem::ActiveRoom;

std::shared_ptr<Korvex::Combat::EnemyData> Record(EnemyType type) {
    auto record = std::make_shared<Korvex::Combat::EnemyData>();
    record->id = std::string(Korvex::Combat::ToString(type));
    record->enemyType = type;
    record->enemyTemplate = record->id;
    record->stats.hp = 100;
    record->stats.moveSpeed = 1.0f;
    record->stats.damage = {4, 6};
    record->stats.attackRange = 1.5f;
    record->stats.attackCooldown = 1.0f;
    return record;
}

// A frame of play with a crowd piled against the base, as a level ends up when the heroes fall
// behind: the whole game scene (screens, HUD, camera, scenery) with every frame system a run
// installs, the chapter's own spawning stopped and the crowd put in its place. The zombies of
// the three walking kinds come from the lane's far side across its width and stop one attack
// range short of the base, so all of them share one z. Heap allocations per frame once warm.
void BM_ZombieLane(benchmark::State& state) {
    GameSceneRun run(state, {.seed = 1, .quiet = true});
    if (run.Ok()) {
        run.Frames(10);  // a first launch: the first chapter has started
        ActiveRoom::ClearEnemies();
        if (auto* stats = run.World().FindFirst<Korvex::PlayerStatsManager>()) {
            stats->AddMaxHealth(1e12f);  // the base outlasts the run
        }
        const EnemyType kinds[] = {EnemyType::NormalZombie, EnemyType::PoisonousZombie,
                                   EnemyType::TankingZombie};
        bool spawned = true;
        for (int i = 0; i < state.range(0) && spawned; ++i) {
            BaseEnemyBehavior* enemy =
                ActiveRoom::SpawnEnemy(Record(kinds[i % 3]), kinds[i % 3], true, 2.5f);
            spawned = enemy != nullptr;
            if (enemy) {
                glm::vec3 p = enemy->GetTransform().Position();
                p.z = 2.5f + 0.05f * static_cast<float>(i % 40);
                enemy->GetTransform().SetPosition(p);
            }
        }
        if (!spawned) {
            state.SkipWithError("no zombie spawned");
        }
        run.Frames(60 * 10);  // warm-up: every zombie at the base and attacking, pools grown
        const int64_t frames = run.Measure(state);
        state.counters["zombies"] = static_cast<double>(ActiveRoom::EnemiesCount());
        state.counters["contacts"] = static_cast<double>(run.Physics().ContactCount());
        state.counters["ns_per_zombie"] =
            benchmark::Counter(static_cast<double>(frames) * static_cast<double>(state.range(0)),
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        ActiveRoom::ClearEnemies();
    }
}
BENCHMARK(BM_ZombieLane)->Arg(12)->Arg(50)->Arg(150)->Arg(300);

}  // namespace
