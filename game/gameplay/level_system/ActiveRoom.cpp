/*
 * Runs a chapter's fight: a coroutine loop turns rounds into waves until their planned delays add
 * up to the level's time, then spawns the boss round. SpawnEnemy enters each pooled enemy in a
 * registry, HandleEnemyDied takes it out again, and the win check needs both no living enemy there
 * and a lowered spawning flag. The state is static, so Initialise must come before any spawn and
 * SetLevelData before the loop reads its budget. Cancellation is cooperative: the tasks test their
 * token between waits, and CancelSpawningEnemies lowers the flag itself.
 */
#include "game/gameplay/level_system/ActiveRoom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Saturating.h"
#include "engine/core/Transform.h"
#include "engine/routine/Waits.h"
#include "game/gameplay/common/Define.h"
#include "game/gameplay/common/Utils.h"
#include "game/gameplay/core/GameManager.h"
#include "game/gameplay/core/GameplayEvents.h"
#include "game/gameplay/core/LevelFlowSeam.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/enemy/EnemyTemplateLibrary.h"
#include "game/gameplay/extra_components/tween/Tween.h"

namespace Korvex::LevelSystem {

namespace {
// A dead enemy's kill and gold reach the spawner from the start of the program.
void InstallHooks() {
    LevelFlowSeam::hooks.HandleEnemyDied = &ActiveRoom::HandleEnemyDied;
}
// The comma expression runs InstallHooks while globals are initialised, so the hook is set without
// anyone calling this class.
[[maybe_unused]] const bool kHooksInstalled = (InstallHooks(), true);
// A reset puts them back as the program starts with them, over any a test put in.
const Engine::ProcessReset kHooksReset("LevelSystem::ActiveRoom hooks",
                                       Engine::ProcessReset::Stage::Users, &InstallHooks);
}  // namespace

using Combat::BaseEnemyBehavior;

void ActiveRoom::Initialise(Engine::SceneObject& levelObject) {
    enemies.clear();
    registered.clear();
    enemiesCount = 0;
    isSpawningEnemies = false;
    enemyPool = std::make_unique<ObjectPool<BaseEnemyBehavior>>(&levelObject.GetTransform());
}

void ActiveRoom::Setup() {
    enemyKillCount = 0;
    goldCollect = 0;
    onResourceUpdated.Invoke(0, 0);
}

void ActiveRoom::SetLevelData(const LevelData& data, int index) {
    levelData = data;
    chapterIndex = index;
}

bool ActiveRoom::IsRegistered(const BaseEnemyBehavior& enemy) {
    // An entry whose enemy was destroyed reads as none, so an object made later at the same
    // address is not taken for it.
    const auto it = registered.find(&enemy);
    return it != registered.end() && it->second.Get() == &enemy;
}

BaseEnemyBehavior* ActiveRoom::SpawnEnemy(const EnemyDataRef& enemyData,
                                          Combat::EnemyType /*enemyEntityData*/, bool isActive,
                                          float factorPos) {
    if (!enemyData || !enemyPool) {
        Engine::Log::Error(!enemyData ? "[Active Room] No enemy record to spawn"
                                      : "[Active Room] Spawning before Initialise");
        return nullptr;
    }
    const Engine::ObjectTemplate* objectTemplate =
        Combat::EnemyTemplateLibrary::Find(enemyData->enemyTemplate);
    if (!objectTemplate) {
        Engine::Log::Error("[Active Room] Enemy template " + enemyData->enemyTemplate +
                           " of enemy " + enemyData->id + " is not registered");
        return nullptr;
    }
    const glm::vec3 position = Utils::GetRandomPositionAroundX(Define::SpawnPointEnemy, factorPos);
    BaseEnemyBehavior* enemy =
        enemyPool->GetObject(*objectTemplate, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!enemy) {
        return nullptr;
    }
    enemy->GetTransform().SetLocalScale(glm::vec3(1.0f));
    // Chapter index 0 gives level 1. The data is set before Initialise runs, so the enemy goes
    // live with its record and level in place.
    enemy->SetEnemyData(*enemyData, Engine::SaturatingAdd(chapterIndex, 1));
    if (isActive) {
        enemy->Initialise();
    }
    // The pool can hand back a body whose entry is still here; adding it twice would count one
    // enemy as two.
    if (!IsRegistered(*enemy)) {
        enemies.emplace_back(enemy);
        // A destroyed enemy may have left an entry under this same address; a plain insert would
        // keep that dead reference and the new enemy would read as unregistered.
        registered.insert_or_assign(enemy, Engine::Ref<BaseEnemyBehavior>(enemy));
        ++enemiesCount;
    }
    return enemy;
}

Engine::Task<> ActiveRoom::StartSpawningEnemies(std::vector<RoundData> rounds) {
    cancellationTokenSource = std::make_unique<Engine::CancellationSource>();
    co_await StartSpawningEnemiesWithScaling(std::move(rounds));
}

Engine::Task<> ActiveRoom::StartSpawningEnemiesWithScaling(std::vector<RoundData> rounds) {
    Engine::Log::Error("Start Spawning Enemies");
    isSpawningEnemies = true;
    int elapsed = 0;
    int waveIndex = 0;
    const Engine::CancellationToken token =
        cancellationTokenSource ? cancellationTokenSource->Token() : Engine::CancellationToken();
    // The budget is tested only between waves: with a total of 10000 ms, a wave begun at 9900
    // still plays to its end. An empty list of rounds skips straight to the boss.
    while (!rounds.empty() && elapsed < levelData.totalLevelTime &&
           !token.IsCancellationRequested()) {
        co_await WaitForGameUnpause(token);
        // The pause wait also returns when cancelled, so its return alone does not mean the game
        // is running.
        if (token.IsCancellationRequested()) {
            break;
        }
        // The reference points into `rounds`, which this coroutine owns by value, so it stays
        // valid while the wave is suspended.
        const RoundData& round = GetNextNonBossRound(rounds, waveIndex);
        const int used = co_await SpawnWave(round, elapsed, token);
        elapsed = Engine::SaturatingAdd(elapsed, used);
        ++waveIndex;
        if (used <= 0) {
            // A wave of no time cannot end the loop; at least it does not hold the frame.
            co_await Engine::NextFrame();
        }
    }
    // A cancelled chain leaves the class-wide state alone: a spawning started in the same
    // frame as the cancel already owns it, and clearing its flag would let the level be won
    // while it still spawns.
    if (token.IsCancellationRequested()) {
        co_return;
    }
    // Bosses are registered before the flag drops, so a win check made during the boss warning
    // still sees a spawning under way.
    SpawnEnemyBoss();
    isSpawningEnemies = false;
}

Engine::Task<int> ActiveRoom::SpawnWave(const RoundData& currentRound, int currentElapsedTime,
                                        Engine::CancellationToken token) {
    // The max keeps a level time of zero from dividing by zero.
    const float f = static_cast<float>(currentElapsedTime) /
                    static_cast<float>(std::max(1, levelData.totalLevelTime));
    // Grows towards six times the round's amount as time runs out: for an enemiesAmount of 4, f =
    // 0 gives 4 and f = 0.5 gives 3.5 * 4 = 14.
    const float scaled = (f * 5.0f + 1.0f) * static_cast<float>(currentRound.enemiesAmount);
    const int count = Engine::SaturatingRound<int>(scaled);
    Engine::Log::Info("Current Enemy Count: " + std::to_string(count));
    // Adds up planned delays, not measured time, so pauses and frame overshoot do not use up the
    // level's budget. With 14 enemies at 500 ms and a round delay of 1500 ms the result is 8500.
    int total = 0;
    for (int i = 0; i < count && !token.IsCancellationRequested(); ++i) {
        co_await WaitForGameUnpause(token);
        if (token.IsCancellationRequested()) {
            break;
        }
        const int delay = CalculateSpawnDelay(f);
        total = Engine::SaturatingAdd(total, delay);
        co_await SpawnEnemyInWave(currentRound, f, token, delay);
    }
    const int roundDelay = CalculateRoundDelay(f);
    total = Engine::SaturatingAdd(total, roundDelay);
    co_await WaitForSecondsScaled(static_cast<float>(roundDelay) / 1000.0f, token);
    co_return total;
}

Engine::Task<> ActiveRoom::SpawnEnemyInWave(const RoundData& currentRound,
                                            float /*enemyIncreaseFactor*/,
                                            Engine::CancellationToken token, int spawnDelayMs) {
    // A round without enemies spawns nothing but still waits, so its wave takes the planned time.
    if (!currentRound.enemyEntities.empty()) {
        const EnemyDataRef& enemy = Utils::GetRandomFromList(currentRound.enemyEntities);
        SpawnEnemy(enemy, enemy ? enemy->enemyType : Combat::EnemyType::NormalZombie, true, 2.5f);
    }
    if (spawnDelayMs <= 0) {
        // Every spawn waits at least a frame: a wave without a delay would otherwise put all
        // of its enemies on the lane inside one frame.
        co_await Engine::NextFrame();
        co_return;
    }
    co_await WaitForSecondsScaled(static_cast<float>(spawnDelayMs) / 1000.0f, token);
}

const RoundData& ActiveRoom::GetNextNonBossRound(const std::vector<RoundData>& rounds,
                                                 int& waveIndex) {
    // `rounds` must not be empty, or the modulo divides by zero; the spawning loop checks this
    // first.
    const int n = static_cast<int>(rounds.size());
    const RoundData& round = rounds[static_cast<size_t>(waveIndex % n)];
    if (round.type != Combat::LevelType::Boss) {
        return round;
    }
    // With three rounds and the Boss last, index 2 becomes 3 and wraps to round 0. The advance
    // stays in the caller's counter, so the next wave plays round 1 instead of repeating round 0.
    ++waveIndex;
    return rounds[static_cast<size_t>(waveIndex % n)];
}

// For a factor from 0 to 1 the divisor is 1 to 3: at 0.5 it is 2, so an interval of 1000 ms
// becomes 500, and at 0.9 the 2.8 rounds to 3, giving 333.
int ActiveRoom::DelayDivisor(float increaseFactor) {
    return std::max(1, Engine::SaturatingRound<int>(1.0f + 2.0f * increaseFactor));
}

int ActiveRoom::CalculateSpawnDelay(float increaseFactor) {
    return levelData.intervalEachEnemy / DelayDivisor(increaseFactor);
}

int ActiveRoom::CalculateRoundDelay(float increaseFactor) {
    return levelData.intervalEachRound / DelayDivisor(increaseFactor);
}

Engine::Task<> ActiveRoom::WaitForSecondsScaled(float seconds, Engine::CancellationToken token) {
    float elapsed = 0.0f;
    while (elapsed < seconds && !token.IsCancellationRequested()) {
        elapsed += Engine::Clock::DeltaTime();
        // No token on the frame wait: a cancellation ends this wait at its next check.
        co_await Engine::NextFrame();
    }
}

Engine::Task<> ActiveRoom::WaitForGameUnpause(Engine::CancellationToken token) {
    // Returns without suspending when the game is not paused; otherwise spawning resumes at the
    // next poll, up to about a second after the pause ends.
    while (GameManager::GamePaused()) {
        co_await Engine::Delay(1.0, token);
        if (token.IsCancellationRequested()) {
            co_return;
        }
    }
}

void ActiveRoom::SpawnEnemyBoss() {
    for (const RoundData& round : levelData.roundDatas) {
        if (round.type != Combat::LevelType::Boss) {
            continue;
        }
        for (const EnemyDataRef& enemy : round.enemyEntities) {
            SpawnEnemy(enemy, enemy ? enemy->enemyType : Combat::EnemyType::NormalZombie, true,
                       0.5f);
        }
        Engine::Log::Info(
            "[Active Room] Boss round: " + std::to_string(round.enemyEntities.size()) + " enemies");
        break;
    }
    // Boss round or not, the warning shows.
    GameplayEvents::onBossWarning.Invoke();
}

void ActiveRoom::ClearEnemies() {
    for (int i = 0; i < enemiesCount; ++i) {
        const Engine::Ref<BaseEnemyBehavior>& enemy = enemies[static_cast<size_t>(i)];
        if (enemy && !enemy->Object().IsDestroyed() && enemyPool) {
            enemyPool->ReturnObject(*enemy);
        }
    }
    enemies.clear();
    registered.clear();
    enemiesCount = 0;
    CancelSpawningEnemies();
}

void ActiveRoom::CancelSpawningEnemies() {
    if (!isSpawningEnemies) {
        return;
    }
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
    }
    // Lowered here because the cancelled loop leaves the flag alone when it wakes.
    isSpawningEnemies = false;
}

// The result is a separate list, so the caller can kill enemies while walking it although
// HandleEnemyDied erases from the registry.
std::vector<BaseEnemyBehavior*> ActiveRoom::GetAliveEnemies() {
    std::vector<BaseEnemyBehavior*> alive;
    for (int i = 0; i < enemiesCount; ++i) {
        BaseEnemyBehavior* enemy = enemies[static_cast<size_t>(i)].Get();
        if (enemy && !enemy->IsDead()) {
            alive.push_back(enemy);
        }
    }
    return alive;
}

// An empty registry counts as all dead, which also holds before the first spawn; CheckWinCondition
// therefore tests the spawning flag as well.
bool ActiveRoom::AreAllEnemiesDead() {
    if (enemiesCount <= 0) {
        return true;
    }
    for (int i = 0; i < enemiesCount; ++i) {
        // A registered enemy destroyed from outside can never die, so it does not hold the
        // level up.
        const BaseEnemyBehavior* enemy = enemies[static_cast<size_t>(i)].Get();
        if (enemy && !enemy->IsDead()) {
            return false;
        }
    }
    return true;
}

void ActiveRoom::CheckWinCondition(const std::function<void()>& action) {
    if (!isSpawningEnemies && AreAllEnemiesDead() && action) {
        action();
    }
}

int ActiveRoom::GoldOf(const BaseEnemyBehavior& enemy) {
    // The base's gold gain (shop income, items, skills) scales what each kill pays.
    const PlayerStatsManager* stats = PlayerController::StatsManager();
    // A negative gain pays 0, not a loss, and without stats the gain is 1. For example, 10 gold at
    // 1.26 gives 12.6, paid as 13.
    const float gain = stats ? std::max(stats->goldGain, 0.0f) : 1.0f;
    // Skipping the float path keeps the amount exact, as a float cannot hold every int above
    // 16777216.
    if (gain == 1.0f) {
        return enemy.Gold();
    }
    return Engine::SaturatingRound<int>(static_cast<float>(enemy.Gold()) * gain);
}

// The totals go up before the registry is searched, so an unregistered enemy still counts, but no
// body return is scheduled for it.
void ActiveRoom::HandleEnemyDied(BaseEnemyBehavior& enemy) {
    enemyKillCount = Engine::SaturatingAdd(enemyKillCount, 1);
    goldCollect = Engine::SaturatingAdd(goldCollect, GoldOf(enemy));
    for (int i = 0; i < enemiesCount && IsRegistered(enemy); ++i) {
        if (enemies[static_cast<size_t>(i)].Get() != &enemy) {
            continue;
        }
        enemies.erase(enemies.begin() + i);
        registered.erase(&enemy);
        --enemiesCount;
        // Bound to this life of the body: one already pooled (the menu) or live again is not
        // returned a second time.
        DGTween::Tween::DelayedCall(
            enemy.Object(), kDeadBodySeconds,
            [body = Engine::LifeRef(&enemy)] {
                if (body && enemyPool) {
                    enemyPool->ReturnObject(*body);
                }
            },
            true);
        break;
    }
    onResourceUpdated.Invoke(goldCollect, enemyKillCount);
}

namespace {

// A fresh process's state, for tests (see Engine::ProcessReset).
const Engine::ProcessReset kReset("LevelSystem::ActiveRoom", Engine::ProcessReset::Stage::Users,
                                  [] {
                                      ActiveRoom::CancelSpawningEnemies();
                                      // Listeners are cleared before Setup, whose event would
                                      // otherwise reach those left from before the reset.
                                      ActiveRoom::OnResourceUpdated().Clear();
                                      ActiveRoom::Setup();
                                  });

}  // namespace

}  // namespace Korvex::LevelSystem
