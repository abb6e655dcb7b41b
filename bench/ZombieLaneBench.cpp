#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FrameMeasure.h"
#include "bench/ZombieRecord.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameMain.h"
#include "game/ProcessState.h"
#include "game/gameplay/core/GameManager.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/enemy/EnemyTemplateLibrary.h"
#include "game/gameplay/extra_components/pool_manager/PoolManager.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/Tween.h"
#include "game/gameplay/level_system/ActiveRoom.h"
#include "game/gameplay/level_system/LevelController.h"
#include "game/scene/EnemyTemplates.h"

namespace {

using Korvex::Combat::BaseEnemyBehavior;
using Korvex::Combat::EnemyType;
using Korvex::LevelSystem::ActiveRoom;

// A lane of zombies of the three kinds walking to the base and attacking it, with physics
// contacts: the cost of a frame of a busy level, and its heap allocations once warm.
void BM_ZombieLane(benchmark::State& state) {
    Lanehold::ResetProcessState();
    Engine::Random::Seed(1);
    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::MainLoop loop(world, backend);
    Engine::PhysicsWorld physics(world);
    Korvex::DGTween::Tween::Init(300, 30, 10, false);
    Lanehold::InstallFrameSystems(loop, physics);
    world.CreateObject("[POOLS]").AddComponent<Korvex::PoolManager>();
    {
        // The shipped looks: the kinds and models the tests' zombies are built with.
        Engine::ContentReport report;
        Lanehold::EnemyTemplates::RegisterAll(
            glm::vec3(46.0f, 0.0f, 0.0f), nullptr,
            Korvex::ContentLoad::LoadAll(LANEHOLD_CONTENT_DIR, report)->enemyLooksDatabase);
    }
    Engine::SceneObject& target = world.CreateObject("Enemy Target");
    world.CreateObject("[PLAYER]").AddComponent<Korvex::PlayerController>().target = &target;
    world.CreateObject("[GAMEPLAY]").AddComponent<Korvex::GameManager>();
    loop.RunFrame();

    const EnemyType kinds[] = {EnemyType::NormalZombie, EnemyType::PoisonousZombie,
                               EnemyType::TankingZombie};
    ActiveRoom::SetLevelData(Korvex::LevelSystem::LevelData{}, 0);
    for (int i = 0; i < state.range(0); ++i) {
        ActiveRoom::SpawnEnemy(Bench::ZombieRecord(kinds[i % 3], 100, {4, 6}), kinds[i % 3], true,
                               2.5f)
            ->GetTransform()
            .SetPosition({0.0f, 0.0f, 2.0f + 0.2f * static_cast<float>(i % 60)});
    }
    for (int i = 0; i < 60 * 15; ++i) {
        loop.RunFrame();  // warm-up: every zombie at the base and attacking, the shots' pools grown
    }
    Bench::MeasureFrames(state, loop);
    world.Quit();
}
BENCHMARK(BM_ZombieLane)->Arg(150);

}  // namespace
