#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Cancellation.h"
#include "engine/routine/Task.h"
#include "game/gameplay/enemy/EnemyData.h"
#include "game/gameplay/enemy/EnemyType.h"
#include "game/gameplay/extra_components/pool_manager/ObjectPool.h"
#include "game/gameplay/level_system/LevelData.h"
#include "game/gameplay/level_system/RoundData.h"

namespace Korvex::Combat {
class BaseEnemyBehavior;
}

namespace Korvex::LevelSystem {

// The wave spawner: plays the loaded chapter's rounds as waves that grow denser and faster as
// the level's time budget is used up, closes every chapter with its boss round, and keeps the
// registry of live enemies that the win check, the kill bookkeeping and area damage read. It
// also counts the level's gold and kills. Class-wide state only.
//
// The spawning is a chain of tasks on the main loop: per-frame waits that add up game time,
// one-real-second polls while the game is paused, and cancellation through a source made anew
// for each spawning. Chapter times are integer milliseconds.
class ActiveRoom {
  public:
    using BaseEnemyBehavior = Combat::BaseEnemyBehavior;
    using EnemyDataRef = std::shared_ptr<const Combat::EnemyData>;

    // Once per scene: an empty registry and a pool of enemies under `levelObject`.
    static void Initialise(Engine::SceneObject& levelObject);
    // At each chapter load: gold and kills back to 0, and the HUD told.
    static void Setup();
    static void SetLevelData(const LevelData& levelData, int index);

    // An enemy of the record from the pool, on the spawn line within `factorPos` of its centre,
    // at the chapter's level; made live when `isActive`. `enemyEntityData` is not used. None
    // (with an error) when the record names no known template.
    static BaseEnemyBehavior* SpawnEnemy(const EnemyDataRef& enemyData,
                                         Combat::EnemyType enemyEntityData, bool isActive,
                                         float factorPos);

    // Starts a spawning with a new cancellation source; the level flow does not await it.
    static Engine::Task<> StartSpawningEnemies(std::vector<RoundData> rounds);
    // The spawning loop.
    static Engine::Task<> StartSpawningEnemiesWithScaling(std::vector<RoundData> rounds);
    // One wave; its result is the milliseconds of delay it used.
    static Engine::Task<int> SpawnWave(const RoundData& currentRound, int currentElapsedTime,
                                       Engine::CancellationToken token);
    // One enemy of the round, then its delay. `enemyIncreaseFactor` is not used.
    static Engine::Task<> SpawnEnemyInWave(const RoundData& currentRound, float enemyIncreaseFactor,
                                           Engine::CancellationToken token, int spawnDelayMs);
    // rounds[waveIndex mod n]; a Boss round is skipped by moving on one (waveIndex advances).
    static const RoundData& GetNextNonBossRound(const std::vector<RoundData>& rounds,
                                                int& waveIndex);
    // intervalEachEnemy / k and intervalEachRound / k, k = round(1 + 2f) half to even.
    static int CalculateSpawnDelay(float increaseFactor);
    static int CalculateRoundDelay(float increaseFactor);
    // Adds up game-time frame deltas until `seconds`; a cancelled token ends it quietly.
    static Engine::Task<> WaitForSecondsScaled(float seconds, Engine::CancellationToken token);
    // While the game is paused: one second of real time at a time, which the token cancels.
    static Engine::Task<> WaitForGameUnpause(Engine::CancellationToken token);
    // The first Boss round's enemies, all at once, close to the spawn line's centre.
    static void SpawnEnemyBoss();

    // Every registered enemy back to the pool, an empty registry, the spawning cancelled.
    static void ClearEnemies();
    static void CancelSpawningEnemies();
    // The registered enemies that are not dead, in registry order.
    static std::vector<BaseEnemyBehavior*> GetAliveEnemies();
    static bool AreAllEnemiesDead();
    // Calls `action` when spawning has ended and every registered enemy is dead.
    static void CheckWinCondition(const std::function<void()>& action);
    // Counts the kill and its gold, unregisters it, and pools its body 2 s (real time) later.
    static void HandleEnemyDied(BaseEnemyBehavior& enemy);
    // What a kill pays: the enemy's gold times the base's gold gain, rounded.
    static int GoldOf(const BaseEnemyBehavior& enemy);

    static int GoldCollect() { return goldCollect; }
    static int EnemyKillCount() { return enemyKillCount; }
    static int EnemiesCount() { return enemiesCount; }
    static bool IsSpawningEnemies() { return isSpawningEnemies; }
    static int ChapterIndex() { return chapterIndex; }
    static const LevelData& GetLevelData() { return levelData; }
    static ObjectPool<BaseEnemyBehavior>* EnemyPool() { return enemyPool.get(); }
    // Raised with (gold collected, enemies killed).
    static Engine::Event<int, int>& OnResourceUpdated() { return onResourceUpdated; }

    // Seconds a dead enemy stays on the lane before it is pooled.
    static constexpr float kDeadBodySeconds = 2.0f;

  private:
    static bool IsRegistered(const BaseEnemyBehavior& enemy);
    static int DelayDivisor(float increaseFactor);

    static inline LevelData levelData;
    static inline std::vector<Engine::Ref<BaseEnemyBehavior>> enemies;
    // The same entries by address, so that a spawn finds out in constant time whether its
    // pooled enemy is registered already.
    static inline std::unordered_map<const BaseEnemyBehavior*, Engine::Ref<BaseEnemyBehavior>>
        registered;
    static inline int enemiesCount = 0;
    static inline bool isSpawningEnemies = false;
    static inline std::unique_ptr<Engine::CancellationSource> cancellationTokenSource;
    static inline std::unique_ptr<ObjectPool<BaseEnemyBehavior>> enemyPool;
    static inline int enemyKillCount = 0;
    static inline int goldCollect = 0;
    static inline int chapterIndex = 0;
    static inline Engine::Event<int, int> onResourceUpdated;
};

}  // namespace Korvex::LevelSystem
