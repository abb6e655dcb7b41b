/*
 * Checks that the game's class-wide state does not leak from one run into the next. One test walks
 * a table of cases: each dirties one piece of state in a live world, and the process reset must
 * bring that piece back to its start value. The other plays two complete runs one after the other
 * and looks at the singletons, listeners and hooks between them. Both tests share the two
 * predicates for listeners and level flow hooks, so a change to either predicate affects both.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ProcessTest.h"
#include "engine/core/World.h"
#include "engine/runtime/ProcessState.h"
#include "game/GameRuntime.h"
#include "game/gameplay/core/GameManager.h"
#include "game/gameplay/core/GameplayEvents.h"
#include "game/gameplay/core/LevelFlowSeam.h"
#include "game/gameplay/extra_components/floating_text/FloatingTextController.h"
#include "game/gameplay/extra_components/particle_system/HitParticles.h"
#include "game/gameplay/extra_components/particle_system/ParticlesController.h"
#include "game/gameplay/extra_components/pool_manager/PoolManager.h"
#include "game/gameplay/floating_text/DamageNumbers.h"
#include "game/gameplay/level_system/ActiveRoom.h"
#include "game/gameplay/level_system/LevelController.h"
#include "game/gameplay/skills/PlayerControllerSeam.h"
#include "game/template/progression/DataManager.h"

namespace Korvex {
namespace {

using TemplateSystems::DataManager;

// The game's class-wide state as a run leaves it: listeners, hooks and live instances whose
// objects still stand (kept across loads, or a world a test never ended). After the reset none of
// it may reach the next run.
struct LeftoverCase {
    const char* name;
    // Dirties the state. It is handed the world so that a case can create objects which are still
    // alive when the reset runs.
    std::function<void(Engine::World&)> leave;
    // True while the state has its start value. It is asked three times per case, before the state
    // is dirtied, after that and after the reset, so it must only read.
    std::function<bool()> fresh;
};

// Covers the same four events that the first case subscribes to. An event added to that case has
// to be added here too, or a listener left on it goes unnoticed.
bool NoGameplayListeners() {
    return GameplayEvents::onLevelTimerSet.Empty() && GameplayEvents::onLevelPaused.Empty() &&
           GameplayEvents::onIncomeChanged.Empty() && GameplayEvents::onBossWarning.Empty();
}

// Three hooks are compared by address with the game functions they start out as. The other four
// are only tested for being set, so swapping one of those for another function does not make this
// false.
bool LevelFlowHooksAsAtStart() {
    const LevelFlowSeam::Hooks& h = LevelFlowSeam::hooks;
    return h.GamePaused == &GameManager::GamePaused &&
           h.IsLevelOver == &LevelSystem::LevelController::IsLevelOver &&
           h.HandleEnemyDied == &LevelSystem::ActiveRoom::HandleEnemyDied && h.FailLevel &&
           h.CurrentChapterIndex && h.GameConfig && h.OnEnemyKilled;
}

// The rows do not depend on each other: the test resets the process before each one and gives it a
// world of its own.
const LeftoverCase kLeftovers[] = {
    {"gameplay events' listeners",
     [](Engine::World&) {
         GameplayEvents::onLevelTimerSet.Add([](float) {});
         GameplayEvents::onLevelPaused.Add([](bool) {});
         GameplayEvents::onIncomeChanged.Add([](float) {});
         GameplayEvents::onBossWarning.Add([] {});
     },
     NoGameplayListeners},
    {"player controller hooks",
     [](Engine::World&) {
         // Both hooks answer the opposite of the start state, true instead of false and one hero
         // instead of none, so either of them surviving the reset makes the check below fail.
         PlayerControllerSeam::Hooks hooks;
         hooks.IsFullHeroes = [] { return true; };
         hooks.Characters = [] { return std::vector<HeroeType>{HeroeType::Archer}; };
         PlayerControllerSeam::Install(std::move(hooks));
     },
     [] {
         return !PlayerControllerSeam::IsFullHeroes() && PlayerControllerSeam::Characters().empty();
     }},
    {"level flow hooks a test replaced",
     [](Engine::World&) {
         LevelFlowSeam::hooks = {};
         // This lambda has a different address from LevelController::IsLevelOver, so the predicate
         // stays false until the reset puts the game's own function back.
         LevelFlowSeam::hooks.IsLevelOver = [] { return true; };
     },
     LevelFlowHooksAsAtStart},
    {"pool manager",
     [](Engine::World& world) { world.CreateObject("Pools").AddComponent<PoolManager>(); },
     [] { return PoolManager::Instance() == nullptr; }},
    {"particles controller",
     [](Engine::World& world) {
         world.CreateObject("Particles").AddComponent<ParticlesController>().Initialise();
     },
     [] {
         // The list and the count are class-wide like the instance pointer, so a cleared pointer
         // alone is not enough: effects still listed or counted would reach the next run.
         return ParticlesController::Instance() == nullptr &&
                ParticlesController::ActiveParticles().empty() &&
                ParticlesController::ActiveParticlesCount() == 0;
     }},
    {"floating text controller",
     [](Engine::World& world) {
         world.CreateObject("Texts").AddComponent<FloatingTextController>().Inititalise();
     },
     [] { return FloatingTextController::Instance() == nullptr; }},
    {"hit particles",
     [](Engine::World& world) { world.CreateObject("Hits").AddComponent<HitParticles>(); },
     [] { return HitParticles::Instance() == nullptr; }},
    {"damage numbers",
     [](Engine::World& world) { world.CreateObject("Numbers").AddComponent<DamageNumbers>(); },
     [] { return DamageNumbers::Instance() == nullptr; }},
    {"data manager",
     [](Engine::World& world) { world.CreateObject("Data").AddComponent<DataManager>(); },
     [] { return DataManager::Instance() == nullptr && DataManager::CoinsChanged().Empty(); }},
};

class GameProcessResetTest : public ProcessTest {};

TEST_F(GameProcessResetTest, NothingARunLeftBehindReachesTheNextOne) {
    for (const LeftoverCase& c : kLeftovers) {
        // Clears what the previous row or an earlier test in this process left, so that the row is
        // judged on its own leftovers.
        Engine::ResetProcessState();
        ASSERT_TRUE(c.fresh()) << c.name << " is not fresh to begin with";
        // The objects outlive the reset, as a run's kept objects would; their own teardown
        // afterwards must not undo it either.
        Engine::World world;
        c.leave(world);
        // Guards the case itself: if leave() changed nothing that fresh() looks at, the check
        // after the reset would pass without proving anything.
        EXPECT_FALSE(c.fresh()) << c.name << ": the case leaves nothing behind";
        // The world is still alive here, so the instance pointers have to be cleared by the reset
        // and not by the components' destruction.
        Engine::ResetProcessState();
        EXPECT_TRUE(c.fresh()) << c.name;
    }
}

// Two whole runs in one process: the second finds the first's instances gone and starts its
// own, with no effect of the first still playing.
TEST_F(GameProcessResetTest, ASecondRunInTheSameProcessStartsClean) {
    // Plays one run and hands out the instances it found. The run is a local, so it ends when the
    // lambda returns; the pointers are therefore compared with null in here, while their objects
    // still exist.
    const auto play = [](ParticlesController*& controller, PoolManager*& pools) {
        Lanehold::GameRunSettings settings;
        settings.start = Lanehold::GameRunSettings::Start::GameScene;
        settings.unattended = true;
        Lanehold::GameRuntime run(settings);
        EXPECT_TRUE(run.Started()) << run.Content().ToString();
        // Read before the run is stepped. On the second call, a count carried over from the first
        // run would show up here.
        EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
        run.Seconds(20.0);
        controller = ParticlesController::Instance();
        pools = PoolManager::Instance();
        EXPECT_NE(controller, nullptr);
        EXPECT_NE(pools, nullptr);
    };
    ParticlesController* firstParticles = nullptr;
    PoolManager* firstPools = nullptr;
    play(firstParticles, firstPools);
    // No reset is called between the two runs, so these checks rely on the end of the first run to
    // have cleared the state.
    EXPECT_EQ(ParticlesController::Instance(), nullptr);
    EXPECT_EQ(PoolManager::Instance(), nullptr);
    EXPECT_EQ(DataManager::Instance(), nullptr);
    EXPECT_TRUE(NoGameplayListeners());
    EXPECT_TRUE(LevelFlowHooksAsAtStart());
    ParticlesController* secondParticles = nullptr;
    PoolManager* secondPools = nullptr;
    play(secondParticles, secondPools);
}

}  // namespace
}  // namespace Korvex
