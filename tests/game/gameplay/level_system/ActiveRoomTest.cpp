#include "game/gameplay/level_system/ActiveRoom.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ProcessTest.h"
#include "engine/core/Log.h"
#include "game/gameplay/level_system/LevelFixture.h"

namespace LevelTesting {
namespace {

using Korvex::Combat::LevelType;

struct DelayCase {
    float f;
    int enemyDelay;
    int roundDelay;
};

// Named from the fields: gtest would otherwise print the raw bytes.
void PrintTo(const DelayCase& c, std::ostream* os) {
    *os << "f " << c.f << ": " << c.enemyDelay << " ms, " << c.roundDelay << " ms";
}

class ActiveRoomDelays : public ProcessTest, public ::testing::WithParamInterface<DelayCase> {};

// The defaults 500 and 2500 ms divided by k = round(1 + 2f), halves to even.
TEST_P(ActiveRoomDelays, ShrinkByTheRoundedDivisor) {
    ActiveRoom::SetLevelData(LevelData{}, 0);
    EXPECT_EQ(ActiveRoom::CalculateSpawnDelay(GetParam().f), GetParam().enemyDelay);
    EXPECT_EQ(ActiveRoom::CalculateRoundDelay(GetParam().f), GetParam().roundDelay);
}

INSTANTIATE_TEST_SUITE_P(Budget, ActiveRoomDelays,
                         ::testing::Values(DelayCase{0.0f, 500, 2500}, DelayCase{0.2f, 500, 2500},
                                           DelayCase{0.25f, 250, 1250}, DelayCase{0.5f, 250, 1250},
                                           DelayCase{0.75f, 250, 1250}, DelayCase{0.76f, 166, 833},
                                           DelayCase{1.2f, 166, 833}));

// The order of the waves: a Boss round is skipped by looking one round ahead only.
TEST(ActiveRoomRounds, ABossRoundIsSkippedOneRoundAtATime) {
    const RoundData a = Round(LevelType::Default, {}, 1);
    const RoundData boss = Round(LevelType::Boss, {}, 2);
    const RoundData c = Round(LevelType::Default, {}, 3);
    const auto play = [](const std::vector<RoundData>& rounds) {
        std::vector<int> amounts;
        int waveIndex = 0;
        for (int wave = 0; wave < 6; ++wave) {
            amounts.push_back(ActiveRoom::GetNextNonBossRound(rounds, waveIndex).enemiesAmount);
            ++waveIndex;
        }
        return amounts;
    };
    EXPECT_EQ(play({a, boss, c}), (std::vector<int>{1, 3, 1, 3, 1, 3}));
    // [A, B, B]: the second boss round is played as a normal wave.
    EXPECT_EQ(play({a, boss, boss}), (std::vector<int>{1, 2, 1, 2, 1, 2}));
}

class ActiveRoomTest : public LevelFixture {
  protected:
    std::shared_ptr<EnemyData> walker = Record(EnemyType::NormalZombie, 100, 10);
    std::shared_ptr<EnemyData> boss = Record(EnemyType::Boss_Chapter_1, 500, 40);
};

struct CountCase {
    int elapsed;
    int amount;
    int count;
};

// (f × 5 + 1) × amount, halves to even; with the default budget of 300000 ms.
TEST_F(ActiveRoomTest, WaveCountsGrowWithTheBudgetUsedAndRoundHalvesToEven) {
    Build({Chapter({walker}, 1, {boss})});
    ActiveRoom::SetLevelData(LevelData{}, 0);
    const CountCase cases[] = {{0, 10, 10},
                               {7500, 10, 11},
                               {75000, 10, 22},
                               {150000, 1, 4},
                               {150000, 3, 10},
                               {225000, 2, 10},
                               // A count past the int range stops at its top.
                               {150000, INT_MAX, INT_MAX}};
    for (const CountCase& c : cases) {
        Engine::LogCapture log;
        Engine::CancellationSource source;
        source.Cancel();  // the count is logged before the first spawn; none is needed
        auto wave = ActiveRoom::SpawnWave(Round(LevelType::Default, {walker}, c.amount), c.elapsed,
                                          source.Token());
        EXPECT_TRUE(log.Contains("Current Enemy Count: " + std::to_string(c.count)))
            << c.elapsed << " ms, " << c.amount << " enemies";
    }
}

// The worked example: 10 enemies 500 ms apart, then 2500 ms; the second wave starts at
// f = 0.025 and spawns 11.
TEST_F(ActiveRoomTest, TheFirstWaveReportsItsNominalDelayAndTheSecondIsLarger) {
    LevelData level = Chapter({walker}, 10, {boss});
    Build({level});
    ActiveRoom::SetLevelData(level, 0);
    Engine::LogCapture log;
    auto wave = ActiveRoom::SpawnWave(level.roundDatas[0], 0, Engine::CancellationToken());
    Seconds(7.4);
    EXPECT_FALSE(wave.IsCompleted());
    EXPECT_EQ(ActiveRoom::EnemiesCount(), 10);
    Seconds(0.2);
    ASSERT_TRUE(wave.IsCompleted());
    EXPECT_EQ(wave.Result(), 7500);
    EXPECT_TRUE(log.Contains("Current Enemy Count: 10"));

    auto second = ActiveRoom::SpawnWave(level.roundDatas[0], 7500, Engine::CancellationToken());
    EXPECT_TRUE(log.Contains("Current Enemy Count: 11"));
    Seconds(9);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result(), 11 * 500 + 2500);
}

TEST_F(ActiveRoomTest, PausingHoldsTheNextSpawnUntilResumedWhileTheRunningWaitEndsOnGameTime) {
    Build({Chapter({walker}, 10, {boss})});
    LevelController::StartGameplay();
    ASSERT_EQ(ActiveRoom::EnemiesCount(), 1);
    Pause();
    // The 500 ms after the first enemy run out on game time; then the spawner polls the pause
    // once per real second.
    Seconds(3.0);
    EXPECT_EQ(ActiveRoom::EnemiesCount(), 1);
    Resume();
    int framesUntilSpawn = 0;
    while (ActiveRoom::EnemiesCount() == 1 && framesUntilSpawn < 120) {
        loop.RunFrame();
        ++framesUntilSpawn;
    }
    EXPECT_EQ(ActiveRoom::EnemiesCount(), 2);
    EXPECT_GT(framesUntilSpawn, 0) << "the resume does not spawn at once";
    EXPECT_LE(framesUntilSpawn, 61) << "at most one real second later";
    // A running wait is not held up: the next one comes 500 ms after that spawn.
    Seconds(0.55);
    EXPECT_EQ(ActiveRoom::EnemiesCount(), 3);
}

TEST_F(ActiveRoomTest, TheMenuPoolsEveryEnemyAndStopsTheSpawningWithoutABoss) {
    Build({Chapter({walker}, 10, {boss}, 6000, 500, 500)});
    LevelController::StartGameplay();
    Seconds(2.1);
    const std::vector<BaseEnemyBehavior*> spawned = Registered();
    ASSERT_EQ(spawned.size(), 5u);
    std::vector<Engine::Ref<BaseEnemyBehavior>> refs(spawned.begin(), spawned.end());
    UISystems::UIManager::onMenuSet.Invoke();
    EXPECT_EQ(ActiveRoom::EnemiesCount(), 0);
    EXPECT_FALSE(ActiveRoom::IsSpawningEnemies());
    for (const auto& enemy : refs) {
        ASSERT_TRUE(enemy);
        EXPECT_FALSE(enemy->Object().ActiveSelf());
    }
    Seconds(20);
    EXPECT_EQ(ActiveRoom::EnemiesCount(), 0) << "no more waves and no boss round";
}

TEST_F(ActiveRoomTest, TheBossRoundClosesTheSpawning) {
    Build({Chapter({walker}, 1, {boss, walker}, 20000)});
    Engine::LogCapture log;
    LevelController::StartGameplay();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Start Spawning Enemies"));
    EXPECT_TRUE(ActiveRoom::IsSpawningEnemies());
    // 20 s of waves; the boss round spawns after the last one.
    int bosses = 0;
    for (int second = 0; second < 60 && ActiveRoom::IsSpawningEnemies(); ++second) {
        Seconds(1);
    }
    EXPECT_FALSE(ActiveRoom::IsSpawningEnemies());
    for (BaseEnemyBehavior* enemy : Registered()) {
        bosses += enemy->Tier() == ::EnemyTier::Boss ? 1 : 0;
    }
    EXPECT_EQ(bosses, 1);
}

TEST_F(ActiveRoomTest, NoWinWhileSpawningThenTheFirstDeathAfterTheBossRoundWinsBeforeItsGold) {
    // Waves of one walker for 1 s, then the boss round of one boss.
    Build({Chapter({walker}, 1, {boss}, 1000, 100, 100)});
    const int coinsBefore = TemplateSystems::DataManager::COINS;
    LevelController::StartGameplay();
    KillAlive();
    EXPECT_TRUE(ActiveRoom::IsSpawningEnemies());
    EXPECT_TRUE(LevelController::IsLevelRunning()) << "every spawned enemy is dead, yet no win";
    int walkerKills = 1;
    while (ActiveRoom::IsSpawningEnemies()) {
        loop.RunFrame();
        if (!Registered().empty() && Registered().front()->Tier() != ::EnemyTier::Boss) {
            KillAlive();
            ++walkerKills;
        }
    }
    ASSERT_EQ(Registered().size(), 1u);
    ASSERT_EQ(Registered().front()->Tier(), ::EnemyTier::Boss);
    EXPECT_TRUE(LevelController::IsLevelRunning());
    KillAlive();
    EXPECT_FALSE(LevelController::IsLevelRunning());
    // The win was decided inside the boss's death, before its gold joined the level's.
    EXPECT_EQ(TemplateSystems::DataManager::COINS - coinsBefore, walkerKills * 10);
    EXPECT_EQ(ActiveRoom::GoldCollect(), walkerKills * 10 + 40);
    EXPECT_EQ(TemplateSystems::DataManager::Instance()->GetLevel(), 1);
}

TEST_F(ActiveRoomTest, ADeathRaisesTheNewTotalsAndTheBodyGoesBackToThePoolTwoSecondsLater) {
    Build({Chapter({walker}, 10, {boss})});
    LevelController::StartGameplay();
    std::vector<std::pair<int, int>> updates;
    auto sub = ActiveRoom::OnResourceUpdated().Add(
        [&](int gold, int kills) { updates.emplace_back(gold, kills); });
    Engine::Ref<BaseEnemyBehavior> first(Registered().front());
    KillAlive();
    ActiveRoom::OnResourceUpdated().Remove(sub);
    EXPECT_EQ(updates, (std::vector<std::pair<int, int>>{{10, 1}}));
    EXPECT_EQ(ActiveRoom::EnemiesCount(), 0);
    Seconds(1.9);
    EXPECT_TRUE(first->Object().ActiveSelf()) << "the body stays on the lane";
    Seconds(0.2);
    EXPECT_FALSE(first->Object().ActiveSelf());
}

// A restart from a running level cancels the old spawning and starts a new one in the same
// frame. The old chain, resuming from its game-time wait, must not clear the new one's flag:
// that would let the level be won while it still spawns.
TEST_F(ActiveRoomTest, ACancelledSpawningLeavesTheNewSpawningsStateAlone) {
    Build({Chapter({walker}, 10, {boss})});
    LevelController::StartGameplay();
    Seconds(0.3);
    UISystems::UIManager::onRetryButtonPressed.Invoke();
    ASSERT_TRUE(ActiveRoom::IsSpawningEnemies());
    Seconds(1.0);
    EXPECT_TRUE(ActiveRoom::IsSpawningEnemies());
    KillAlive();
    EXPECT_TRUE(LevelController::IsLevelRunning()) << "won while still spawning";
    // Only the new chain spawns: one enemy every 500 ms.
    const int before = ActiveRoom::EnemiesCount() + ActiveRoom::EnemyKillCount();
    Seconds(2.0);
    const int spawned = ActiveRoom::EnemiesCount() + ActiveRoom::EnemyKillCount() - before;
    EXPECT_GE(spawned, 3);
    EXPECT_LE(spawned, 5);
}

TEST_F(ActiveRoomTest, ARecordWithoutATemplateIsReportedAndSpawnsNothing) {
    Build({Chapter({walker}, 1, {boss})});
    auto unknown = Record(EnemyType::NormalZombie);
    unknown->enemyTemplate = "Nowhere";
    Engine::LogCapture log;
    EXPECT_EQ(ActiveRoom::SpawnEnemy(unknown, EnemyType::NormalZombie, true, 1.0f), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Nowhere"));
    EXPECT_EQ(ActiveRoom::EnemiesCount(), 0);
}

// Without a delay between enemies a wave still puts one enemy on the lane per frame, not all of
// them in the frame it starts.
TEST_F(ActiveRoomTest, AWaveWithoutEnemyDelaySpawnsOneEnemyAFrame) {
    Build({Chapter({walker}, 5, {boss}, 300000, 0, 2500)});
    LevelController::StartGameplay();
    EXPECT_EQ(ActiveRoom::EnemiesCount(), 1);
    for (int frame = 1; frame < 5; ++frame) {
        loop.RunFrame();
        EXPECT_EQ(ActiveRoom::EnemiesCount(), 1 + frame);
    }
    Seconds(1);
    EXPECT_EQ(ActiveRoom::EnemiesCount(), 5) << "the round delay follows";
}

// A chapter made in code can skip the content check: waves that take no time never end the
// spawning, but the frame goes on.
TEST_F(ActiveRoomTest, WavesThatTakeNoTimeDoNotHoldTheFrame) {
    Build({Chapter({walker}, 0, {boss}, 300000, 0, 0)});
    LevelController::StartGameplay();
    Frames(3);
    EXPECT_TRUE(ActiveRoom::IsSpawningEnemies());
    EXPECT_EQ(ActiveRoom::EnemiesCount(), 0);
    ActiveRoom::ClearEnemies();
    Frames(2);
    EXPECT_FALSE(ActiveRoom::IsSpawningEnemies());
}

}  // namespace
}  // namespace LevelTesting
