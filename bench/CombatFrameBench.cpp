#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/FrameMeasure.h"
#include "bench/ZombieRecord.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/ProcessState.h"
#include "game/GameMain.h"
#include "game/GameRuntime.h"
#include "game/gameplay/characters/CharacterBehaviour.h"
#include "game/gameplay/characters/HeroTemplateLibrary.h"
#include "game/gameplay/core/GameManager.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/enemy/EnemyTemplateLibrary.h"
#include "game/gameplay/extra_components/floating_text/FloatingTextController.h"
#include "game/gameplay/extra_components/particle_system/ParticlesController.h"
#include "game/gameplay/extra_components/pool_manager/PoolManager.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/Tween.h"
#include "game/gameplay/extra_components/upgrades/UpgradesController.h"
#include "game/gameplay/level_system/ActiveRoom.h"
#include "game/gameplay/level_system/LevelController.h"
#include "game/scene/EnemyTemplates.h"
#include "game/scene/FloatingTextTemplates.h"
#include "game/scene/HeroTemplates.h"
#include "game/scene/LayerCollisions.h"
#include "game/scene/ParticleTemplates.h"
#include "game/template/progression/DataManager.h"

namespace {

using Korvex::HeroeType;
using Korvex::PlayerController;
using Korvex::Combat::EnemyType;
using Korvex::LevelSystem::ActiveRoom;

// The heroes beside the main hero's crossbow, one pair per variant, so that every weapon and
// projectile kind is measured: bow and fire staff, stars and lightning, knives and ice staff.
constexpr HeroeType kMixes[][2] = {
    {HeroeType::Archer, HeroeType::Mage},
    {HeroeType::Ninja, HeroeType::LightningMaster},
    {HeroeType::Assassin, HeroeType::IceMage},
};

// A level in full fight: zombies of three kinds spread along the lane, walking to the base and
// attacking it, while the base's three slots hold heroes of different weapons firing at them,
// with their projectiles, blasts, hit particles, damage numbers and health bars. One frame of the
// whole loop with its physics steps, and its heap allocations once warm.
void BM_CombatFrame(benchmark::State& state) {
    Engine::ContentReport report;
    const std::shared_ptr<const Korvex::GameContent> content =
        Korvex::ContentLoad::LoadAll(LANEHOLD_CONTENT_DIR, report);
    Lanehold::GameRunSettings settings = Lanehold::GameRunSettings::Bare();
    settings.engine.seed = 1;
    Lanehold::GameRuntime run(settings);
    Engine::World& world = run.GetWorld();
    Engine::MainLoop& loop = run.Loop();
    Engine::PhysicsWorld& physics = run.Physics();
    // Every system a run has (particles and trails must finish for their pools to settle), on
    // the shipped content.
    Korvex::GameContent::SetCurrent(content);
    // Room for every health bar, damage number and flight of a full lane.
    Korvex::DGTween::Tween::Init(4000, 200, 50, false);
    Lanehold::LayerCollisions::Apply(physics);
    world.CreateObject("[POOLS]").AddComponent<Korvex::PoolManager>();
    Lanehold::EnemyTemplates::RegisterAll(glm::vec3(46.0f, 0.0f, 0.0f), nullptr,
                                          content->enemyLooksDatabase);
    Lanehold::HeroTemplates::RegisterAll(content->heroLooksDatabase);
    world.CreateObject("DataManager")
        .AddComponent<TemplateSystems::DataManager>(content->progressionTables);

    Engine::SceneObject& target = world.CreateObject("Enemy Target");
    target.GetTransform().SetPosition({0.0f, 0.0f, 0.9f});
    auto& player = world.CreateObject("[PLAYER]").AddComponent<PlayerController>();
    player.target = &target;
    player.playerTemplate = Lanehold::HeroTemplates::Hero();
    player.database = Korvex::GameContent::Share(&Korvex::GameContent::charactersDatabase);
    player.baseStatsData = content->playerStatsData;
    player.baseStatsData.initialMaxHealth = 1e9f;
    for (float x : {0.0f, -2.0f, 2.0f}) {
        Engine::SceneObject& slot = world.CreateObject("Slot");
        slot.GetTransform().SetPosition({x, 0.7f, 0.2f});
        player.slots.emplace_back(&slot);
    }
    auto& game = world.CreateObject("[GAMEPLAY]").AddComponent<Korvex::GameManager>();
    auto& upgrades = world.CreateObject("Upgrades").AddComponent<Korvex::UpgradesController>();
    upgrades.upgradesDatabase = Korvex::GameContent::Share(&Korvex::GameContent::upgradesDatabase);
    game.upgradesController = &upgrades;
    auto& particles = world.CreateObject("Particles").AddComponent<Korvex::ParticlesController>();
    Lanehold::ParticleTemplates::Author(particles, content->particlesDatabase);
    game.particlesController = &particles;
    auto& texts =
        world.CreateObject("Floating Texts").AddComponent<Korvex::FloatingTextController>();
    Lanehold::FloatingTextTemplates::Author(texts, content->floatingTextsDatabase);
    game.floatingTextController = &texts;
    loop.RunFrame();

    player.Reload();
    for (HeroeType type : kMixes[state.range(1)]) {
        player.SpawnCharacter(type);
    }
    const EnemyType kinds[] = {EnemyType::NormalZombie, EnemyType::PoisonousZombie,
                               EnemyType::TankingZombie};
    ActiveRoom::SetLevelData(Korvex::LevelSystem::LevelData{}, 0);
    for (int i = 0; i < state.range(0); ++i) {
        ActiveRoom::SpawnEnemy(Bench::ZombieRecord(kinds[i % 3], 1e8f, {1, 1}), kinds[i % 3], true,
                               2.5f)
            ->GetTransform()
            .SetPosition({0.0f, 0.0f, 3.0f + 0.06f * static_cast<float>(i)});
    }
    // Warm-up: every zombie has reached the base (the crowd there, and with it the hits a
    // piercing or area shot makes, keeps growing until then) and the projectile, particle and
    // tween memory have grown to their peaks: two minutes for 300, a bigger crowd's longer lane
    // longer.
    const int warmUpFrames = 60 * 120 * std::max<int>(1, static_cast<int>(state.range(0)) / 250);
    for (int i = 0; i < warmUpFrames; ++i) {
        loop.RunFrame();
    }

    Bench::MeasureFrames(state, loop);
    world.Quit();
}
BENCHMARK(BM_CombatFrame)
    ->ArgNames({"", "mix"})
    ->Args({300, 0})
    ->Args({300, 1})
    ->Args({300, 2})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({1000, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace
