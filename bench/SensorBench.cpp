#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/FrameMeasure.h"
#include "bench/ZombieRecord.h"
#include "engine/core/LayerTable.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/MainLoop.h"
#include "game/GameRuntime.h"
#include "game/gameplay/characters/EnemyDetector.h"
#include "game/gameplay/characters/IEnemyDetector.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/extra_components/pool_manager/PoolManager.h"
#include "game/gameplay/level_system/ActiveRoom.h"
#include "game/scene/EnemyTemplates.h"
#include "game/scene/LayerCollisions.h"

namespace {

using Korvex::Combat::BaseEnemyBehavior;
using Korvex::Combat::EnemyType;
using Korvex::LevelSystem::ActiveRoom;

// An owner that only counts the changes it hears of.
class Owner : public Engine::Component, public Korvex::Combat::IEnemyDetector {
  public:
    int changes = 0;
    void OnCloseEnemyChanged(BaseEnemyBehavior* /*enemy*/) override { ++changes; }
    const Engine::LifeToken& Life() const override { return Component::Life(); }
};

// Three heroes' range sensors side by side at the base and a dense crowd streaming past them
// along the lane: every frame each zombie steps toward the base, and the front ones go back to
// the far end, so enemies keep entering and leaving the ranges while a few hundred stand in
// each. One whole frame (physics and contacts included), and its heap allocations.
void BM_Sensor(benchmark::State& state) {
    Engine::ContentReport report;
    const std::shared_ptr<const Korvex::GameContent> content =
        Korvex::ContentLoad::LoadAll(LANEHOLD_CONTENT_DIR, report);
    Lanehold::GameRunSettings settings = Lanehold::GameRunSettings::Bare();
    settings.engine.seed = 1;
    Lanehold::GameRuntime run(settings);
    Engine::World& world = run.GetWorld();
    Engine::MainLoop& loop = run.Loop();
    Lanehold::LayerCollisions::Apply(run.Physics());
    world.CreateObject("[POOLS]").AddComponent<Korvex::PoolManager>();
    ActiveRoom::Initialise(world.CreateObject("[LEVEL]"));
    Lanehold::EnemyTemplates::RegisterAll(glm::vec3(46.0f, 0.0f, 0.0f), nullptr,
                                          content->enemyLooksDatabase);
    std::vector<Owner*> owners;
    for (float x : {0.0f, -2.0f, 2.0f}) {
        Engine::SceneObject& object = world.CreateObject("Sensor");
        object.SetLayer(Engine::LayerTable::NameToLayer("Sensor"));
        object.GetTransform().SetPosition({x, 0.7f, 0.2f});
        object.AddComponent<Engine::SphereCollider>(6.0f).SetTrigger(true);
        auto& sensor = object.AddComponent<Korvex::Combat::EnemyDetector>();
        owners.push_back(&world.CreateObject("Owner").AddComponent<Owner>());
        sensor.Initialise(owners.back());
    }
    loop.RunFrame();

    ActiveRoom::SetLevelData(Korvex::LevelSystem::LevelData{}, 0);
    const int count = static_cast<int>(state.range(0));
    // The crowd fills a stretch of lane about three ranges long.
    const float span = 20.0f;
    std::vector<BaseEnemyBehavior*> crowd;
    for (int i = 0; i < count; ++i) {
        auto record = Bench::ZombieRecord(EnemyType::NormalZombie, 1e8f, {1, 1});
        record->stats.moveSpeed = 0.0f;
        BaseEnemyBehavior* enemy = ActiveRoom::SpawnEnemy(record, EnemyType::NormalZombie, true, 0);
        const float lane = static_cast<float>(i % 7) - 3.0f;
        enemy->GetTransform().SetPosition(
            {lane * 0.5f, 0.0f, -3.0f + span * static_cast<float>(i) / static_cast<float>(count)});
        crowd.push_back(enemy);
    }
    const auto walk = [&] {
        for (BaseEnemyBehavior* enemy : crowd) {
            Engine::Transform& transform = enemy->GetTransform();
            glm::vec3 at = transform.Position();
            at.z -= 0.04f;
            if (at.z < -3.0f) {
                at.z += span;
            }
            transform.SetPosition(at);
        }
    };
    for (int i = 0; i < 120; ++i) {
        walk();
        loop.RunFrame();
    }

    const uint64_t before = AllocCounter::Count();
    int64_t frames = 0;
    for (auto _ : state) {
        walk();
        loop.RunFrame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(AllocCounter::Count() - before) / frames : 0.0;
    world.Quit();
}
BENCHMARK(BM_Sensor)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
