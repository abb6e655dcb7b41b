#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocCounter.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Display.h"
#include "engine/ui/System.h"
#include "engine/ui/tween/Tweens.h"
#include "game/GameMain.h"
#include "game/gameplay/core/PlayerStatsManager.h"
#include "game/gameplay/data/ContentCheck.h"
#include "game/gameplay/data/GameContent.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/enemy/EnemyTemplateLibrary.h"
#include "game/gameplay/extra_components/tween/Tween.h"
#include "game/gameplay/level_system/ActiveRoom.h"
#include "game/template/core/UIManager.h"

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

void ResetScreens() {
    UISystems::UIManager::isInitialized = false;
    UISystems::UIManager::gameState = UISystems::GameState::MENU;
    Engine::Ui::Display::Reset();
    Engine::Ui::System::Reset();
    Engine::Ui::Tweens::Reset();
}

// A frame of play with a crowd piled against the base, as a level ends up when the heroes fall
// behind: the whole game scene (screens, HUD, camera, scenery) with every frame system a run
// installs, the chapter's own spawning stopped and the crowd put in its place. The zombies of
// the three walking kinds come from the lane's far side across its width and stop one attack
// range short of the base, so all of them share one z. Heap allocations per frame once warm.
void BM_ZombieLane(benchmark::State& state) {
    // The game's progress lines would flood the output.
    Engine::Log::Sink previousSink =
        Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    Engine::Clock::Reset();
    Engine::Random::Seed(1);
    Engine::Prefs::DeleteAll();
    ResetScreens();
    Engine::DataPaths::SetContentDir(LANEHOLD_CONTENT_DIR);
    if (!Korvex::LoadContentAtStartUp().Ok()) {
        state.SkipWithError("the shipped content does not load");
        Engine::Log::SetSink(std::move(previousSink));
        return;
    }
    {
        Engine::World world;
        Engine::HeadlessBackend backend;
        Engine::MainLoop loop(world, backend);
        Engine::PhysicsWorld physics(world);
        Lanehold::InstallFrameSystems(loop, physics);
        Lanehold::RegisterScenes();
        // A first launch goes straight into the first chapter.
        Engine::SceneLoader::LoadNow(world, Lanehold::FirstScene());
        for (int i = 0; i < 10; ++i) {
            loop.RunFrame();
        }
        ActiveRoom::ClearEnemies();
        if (auto* stats = world.FindFirst<Korvex::PlayerStatsManager>()) {
            stats->AddMaxHealth(1e12f);  // the base outlasts the run
        }
        const EnemyType kinds[] = {EnemyType::NormalZombie, EnemyType::PoisonousZombie,
                                   EnemyType::TankingZombie};
        for (int i = 0; i < state.range(0); ++i) {
            BaseEnemyBehavior* enemy =
                ActiveRoom::SpawnEnemy(Record(kinds[i % 3]), kinds[i % 3], true, 2.5f);
            if (!enemy) {
                state.SkipWithError("no zombie spawned");
                break;
            }
            glm::vec3 p = enemy->GetTransform().Position();
            p.z = 2.5f + 0.05f * static_cast<float>(i % 40);
            enemy->GetTransform().SetPosition(p);
        }
        for (int i = 0; i < 60 * 10; ++i) {
            loop.RunFrame();  // warm-up: every zombie at the base and attacking, pools grown
        }
        const uint64_t before = AllocCounter::Count();
        int64_t frames = 0;
        for (auto _ : state) {
            loop.RunFrame();
            ++frames;
        }
        const uint64_t allocs = AllocCounter::Count() - before;
        state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / frames : 0.0;
        state.counters["zombies"] = static_cast<double>(ActiveRoom::EnemiesCount());
        state.counters["contacts"] = static_cast<double>(physics.ContactCount());
        state.counters["ns_per_zombie"] =
            benchmark::Counter(static_cast<double>(frames) * static_cast<double>(state.range(0)),
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        ActiveRoom::ClearEnemies();
        world.Quit();
        Korvex::DGTween::Tween::DestroyObject();
    }
    BaseEnemyBehavior::SetFallbackTarget(nullptr);
    Korvex::Combat::EnemyTemplateLibrary::Clear();
    Engine::Prefs::DeleteAll();
    ResetScreens();
    Engine::Log::SetSink(std::move(previousSink));
}
BENCHMARK(BM_ZombieLane)->Arg(12)->Arg(50)->Arg(150)->Arg(300);

}  // namespace
