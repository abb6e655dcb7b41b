/*
 * Plays whole levels through the fixture and checks what their end leaves behind: the screen
 * state, the stored chapter, coins, kill rewards and items. Tests that pass true to Build find a
 * level already running, then kill enemies, let time pass or fail the level, and read the results
 * from static state. Gold is collected per level and reaches the coins when the level ends, so
 * tests compare coins with a value taken earlier. A level can end once, by a win, a loss or the
 * menu, and later events must change nothing.
 */
#include "game/gameplay/level_system/LevelController.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "game/gameplay/enemy/EnemyBulletBehavior.h"
#include "game/gameplay/level_system/LevelFixture.h"
#include "game/gameplay/ui/UIItemList.h"
#include "game/gameplay/ui/UILevelComplete.h"
#include "game/template/progression/ProgressionTestSupport.h"

namespace LevelTesting {
namespace {

using TemplateSystems::DataManager;
using UISystems::GameState;
using UISystems::UIManager;

class LevelControllerTest : public LevelFixture {
  protected:
    // The numbers are health and gold: each walker killed adds 10 to the level's gold, and its 100
    // health is the base of the scaling checked further down.
    std::shared_ptr<EnemyData> walker = Record(EnemyType::NormalZombie, 100, 10);
    std::shared_ptr<EnemyData> boss = Record(EnemyType::Boss_Chapter_1, 500, 40);

    // A chapter whose waves last one second: quick to win.
    LevelData Short() const { return Chapter({walker}, 1, {boss}, 1000, 100, 100); }

    // Kills whatever lives until the level is won.
    void Win() {
        // The limit of 600 frames makes a level that cannot be won fail instead of hanging the
        // test run.
        for (int frame = 0; frame < 600 && LevelController::IsLevelRunning(); ++frame) {
            // The frame comes first so that the spawner can act; whatever it put on the lane is
            // killed in the same round.
            loop.RunFrame();
            KillAlive();
        }
        // A fatal assertion returns from this helper only, so the calling test carries on with its
        // own checks.
        ASSERT_FALSE(LevelController::IsLevelRunning());
    }
};

TEST_F(LevelControllerTest, AWinStoresTheNextChapterAndTheGoldButNamesTheChapterWon) {
    Build({Short(), Short()}, true);
    const int coinsBefore = DataManager::COINS;
    Win();
    EXPECT_EQ(UIManager::gameState, GameState::LEVELCOMPLETE);
    EXPECT_TRUE(game->IsGamePaused());
    // Chapters are stored as an index from 0, so 1 is the second chapter, the one to play next.
    EXPECT_EQ(DataManager::Instance()->GetLevel(), 1);
    EXPECT_EQ(game->CurrentChapterIndex(), 1);
    // The text still follows the chapter just played: index 0 is shown as Chapter 1, although
    // index 1 is already stored.
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "Chapter 1");
    const int paid = DataManager::COINS - coinsBefore;
    // Only the sign is checked, because the sum depends on how many walkers were killed before the
    // boss round.
    EXPECT_GT(paid, 0);
    // Stored with the chapter, in one write.
    EXPECT_EQ(Engine::Prefs::GetInt("COINS"), DataManager::COINS);

    // After a win the same button goes on to the stored chapter, and the gold of the level starts
    // again from 0.
    screens->RetryButtonCallback();
    EXPECT_EQ(LevelController::CurrentChapterIndex(), 1);
    EXPECT_EQ(ActiveRoom::GoldCollect(), 0);
    EXPECT_TRUE(LevelController::IsLevelRunning());
}

TEST_F(LevelControllerTest, ALossKeepsTheChapterAndCreditsTheGoldCollected) {
    Build({Chapter({walker}, 3, {boss})}, true);
    const int coinsBefore = DataManager::COINS;
    KillAlive();
    // Enemies come 500 ms apart: the first at the start, the second by 0.6 s, and the third by 1.1
    // s, after the next wait. Two are killed for 20 gold and the third stays alive.
    Seconds(0.6);
    KillAlive();
    ASSERT_EQ(ActiveRoom::GoldCollect(), 20);
    Seconds(0.5);
    // Living plus killed is the number spawned so far, so a new spawn cannot be hidden by a death.
    const int spawned = ActiveRoom::EnemiesCount() + ActiveRoom::EnemyKillCount();
    ASSERT_EQ(ActiveRoom::EnemiesCount(), 1);
    game->FailLevel();
    EXPECT_EQ(UIManager::gameState, GameState::GAMEOVER);
    EXPECT_FALSE(ActiveRoom::IsSpawningEnemies());
    EXPECT_EQ(DataManager::COINS - coinsBefore, 20);
    EXPECT_EQ(DataManager::Instance()->GetLevel(), 0);
    // No more spawns; the enemy left on the field stays there, frozen by the pause, until the
    // menu or the next level.
    const glm::vec3 at = Registered().front()->GetTransform().Position();
    // Long enough to matter: a wave of 3 takes 3 × 500 + 2500 = 4000 ms, so the next one would
    // have begun within this wait.
    Seconds(5);
    EXPECT_EQ(ActiveRoom::EnemiesCount() + ActiveRoom::EnemyKillCount(), spawned);
    ASSERT_EQ(ActiveRoom::EnemiesCount(), 1);
    EXPECT_EQ(Registered().front()->GetTransform().Position(), at);
}

// A level ends once. Enemy projectiles fly on while paused, so the base can be hit after the
// end; area and returning projectiles fly on too, so enemies can die after it.
TEST_F(LevelControllerTest, AfterALossLaterHitsAndDeathsChangeNothing) {
    Build({Short()}, true);
    KillAlive();
    // Taken after the kill, yet its 10 gold shows up in the difference below, because the loss is
    // what pays it out.
    const int coins = DataManager::COINS;
    game->FailLevel();
    const int credited = DataManager::COINS - coins;
    EXPECT_EQ(credited, 10);
    const int experienceBefore = experienceKills;
    game->FailLevel();
    EXPECT_EQ(DataManager::COINS - coins, credited) << "the gold is credited once";
    // The spawning was cancelled, so a death that leaves no enemy alive would otherwise meet
    // the win condition (one spawned by hand stands for a late death).
    BaseEnemyBehavior* late = ActiveRoom::SpawnEnemy(walker, EnemyType::NormalZombie, true, 0.0f);
    ASSERT_NE(late, nullptr);
    // Far more than the walker's health, so this is a certain kill. It must pay no experience and
    // must not turn the loss into a win.
    late->TakeDamage(1e6f, glm::vec3(0.0f), glm::vec3(0.0f), HitType::Hit);
    EXPECT_EQ(experienceKills, experienceBefore);
    EXPECT_EQ(UIManager::gameState, GameState::GAMEOVER);
    EXPECT_EQ(DataManager::Instance()->GetLevel(), 0);
}

TEST_F(LevelControllerTest, AfterAWinLaterHitsAndDeathsChangeNothing) {
    Build({Short(), Short()}, true);
    Win();
    const int coins = DataManager::COINS;
    const int experience = experienceKills;
    // The base falling after the win must neither replace the win screen nor pay the gold again.
    game->FailLevel();
    EXPECT_EQ(UIManager::gameState, GameState::LEVELCOMPLETE);
    EXPECT_EQ(DataManager::COINS, coins);
    // An enemy that dies now (one spawned by hand stands for a late one).
    BaseEnemyBehavior* late = ActiveRoom::SpawnEnemy(walker, EnemyType::NormalZombie, true, 0.0f);
    ASSERT_NE(late, nullptr);
    late->TakeDamage(1e6f, glm::vec3(0.0f), glm::vec3(0.0f), HitType::Hit);
    EXPECT_EQ(experienceKills, experience);
    EXPECT_EQ(DataManager::Instance()->GetLevel(), 1) << "not won a second time";
    EXPECT_EQ(DataManager::COINS, coins);
}

TEST_F(LevelControllerTest, EveryKillDuringTheLevelPaysTheKillReward) {
    Build({Chapter({walker}, 3, {boss})}, true);
    KillAlive();
    // Outlasts the 500 ms between two enemies, so there is a second walker to kill.
    Seconds(0.6);
    KillAlive();
    EXPECT_EQ(experienceKills, 2);
    EXPECT_EQ(ActiveRoom::EnemyKillCount(), 2);
}

TEST_F(LevelControllerTest, AStoredChapterBeyondTheListPlaysARandomOneScaledByTheIndex) {
    std::vector<LevelData> chapters;
    for (int i = 0; i < 5; ++i) {
        // Each chapter gets its own enemy count, 1 to 5, so the count read back later tells which
        // chapter was played.
        chapters.push_back(Chapter({walker}, i + 1, {boss}));
    }
    Build(chapters);
    // Index 7 lies past the five chapters, so the data has to come from a random one while the
    // index itself is kept.
    DataManager::Instance()->SaveLevel(7);
    std::set<int> played;
    for (int attempt = 0; attempt < 20; ++attempt) {
        UIManager::onRetryButtonPressed.Invoke();
        played.insert(LevelController::CurrentChapterData().roundDatas[0].enemiesAmount);
        EXPECT_EQ(LevelController::CurrentChapterIndex(), 7);
        EXPECT_EQ(LevelController::GetCurrentAreaText(), "Chapter 8");
        ASSERT_FALSE(Registered().empty());
        // Enemies take their level from the stored index, 7 + 1, and not from the chapter that
        // happened to be drawn.
        EXPECT_EQ(Registered().front()->LevelEnemy(), 8);
        // Level 8: 100 + 7 × 50 % of it.
        EXPECT_EQ(Registered().front()->MaxHealth(), 450.0f);
    }
    EXPECT_GT(played.size(), 1u) << "a random chapter each time";
    for (int amount : played) {
        EXPECT_GE(amount, 1);
        EXPECT_LE(amount, 5);
    }
}

// A stored chapter of the largest int: shown, played and won without overflowing; the next
// chapter stays at the top.
TEST_F(LevelControllerTest, TheLargestStoredChapterPlaysAndWinsWithoutOverflow) {
    Build({Short(), Short()}, true);
    DataManager::Instance()->SaveLevel(INT_MAX);
    // Saving changes only the stored index; the running level has to be restarted to play it.
    screens->RetryButtonCallback();
    EXPECT_EQ(LevelController::CurrentChapterIndex(), INT_MAX);
    // Index + 1 would overflow here, so the shown number stops at the largest int, as does the
    // enemy level below.
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "Chapter 2147483647");
    ASSERT_FALSE(Registered().empty());
    EXPECT_EQ(Registered().front()->LevelEnemy(), INT_MAX);
    Win();
    EXPECT_EQ(UIManager::gameState, GameState::LEVELCOMPLETE);
    // The next chapter would be one past the top, so the stored index stays where it is.
    EXPECT_EQ(DataManager::Instance()->GetLevel(), INT_MAX);
}

TEST(LevelControllerRewards, AWinGivesOneItemThreeTimesInFourAndTwoOnceInFour) {
    // A fixed seed makes the draws the same in each run, so the tolerance below cannot fail by
    // chance now and then.
    Engine::Random::Seed(5);
    int two = 0;
    constexpr int kDraws = 8000;
    for (int i = 0; i < kDraws; ++i) {
        const int count = LevelController::DrawRewardCount();
        ASSERT_TRUE(count == 1 || count == 2);
        two += count == 2 ? 1 : 0;
    }
    // For 8000 draws at 0.25 the standard deviation of the share is about 0.005, so 0.02 allows
    // roughly four of them.
    EXPECT_NEAR(static_cast<double>(two) / kDraws, 0.25, 0.02);
}

TEST_F(LevelControllerTest, TheMenuMidLevelThenPlayStartsAFreshLevelOfTheStoredChapter) {
    Build({Chapter({walker}, 3, {boss}), Chapter({walker}, 3, {boss})}, true);
    KillAlive();
    // Two more walkers arrive in this time and are alive when the menu opens, so the count of 0
    // below shows that they were cleared.
    Seconds(1.1);
    ASSERT_EQ(ActiveRoom::EnemyKillCount(), 1);
    screens->SetMenu();
    EXPECT_EQ(ActiveRoom::EnemiesCount(), 0);
    EXPECT_FALSE(ActiveRoom::IsSpawningEnemies());
    screens->RetryButtonCallback();
    // Leaving through the menu stores no progress, so the level that starts is the first chapter
    // again.
    EXPECT_EQ(LevelController::CurrentChapterIndex(), 0);
    EXPECT_EQ(ActiveRoom::GoldCollect(), 0);
    EXPECT_EQ(ActiveRoom::EnemyKillCount(), 0);
    // Just the first walker of the new wave, which spawns at once; none is left over from the old
    // level.
    EXPECT_EQ(ActiveRoom::EnemiesCount(), 1);
    EXPECT_TRUE(ActiveRoom::IsSpawningEnemies());
}

TEST_F(LevelControllerTest, TheEndOfALevelIsLoggedWithItsChapterLengthKillsAndGold) {
    Build({Short(), Chapter({walker}, 3, {boss})}, true);
    Engine::LogCapture log;
    const int coins = DataManager::COINS;
    Win();
    // Put together after the win, as the kills and the gold paid are not known earlier. The logged
    // gold has to match what the coins gained.
    const std::string won = "kills " + std::to_string(ActiveRoom::EnemyKillCount()) + ", gold " +
                            std::to_string(DataManager::COINS - coins);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Level won: Chapter 1, 1 s, " + won), 1u);
    screens->RetryButtonCallback();
    KillAlive();
    // Logged as 2, in whole seconds, and counted from the restart: with the first level's second
    // included it would be 3.
    Seconds(2.4);
    game->FailLevel();
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Level lost: Chapter 2, 2 s, kills 1"), 1u);
}

TEST_F(LevelControllerTest, LeavingALevelThroughTheMenuEndsIt) {
    auto spitter = Record(EnemyType::PoisonousZombie, 100, 10);
    // A long range and a very low speed make the spitter fire from where it stands, so shots are
    // in flight while it is far from the base.
    spitter->stats.attackRange = 30.0f;
    spitter->stats.moveSpeed = 0.1f;
    Build({Chapter({spitter}, 3, {boss})}, true);
    const auto shotsInFlight = [this] {
        std::vector<Korvex::Combat::EnemyBulletBehavior*> shots;
        // Shots that went back to their pool are not found, so the size is the number still
        // flying.
        world.FindAll(shots);
        return shots.size();
    };
    for (int i = 0; i < 600 && shotsInFlight() == 0; ++i) {
        loop.RunFrame();
    }
    // Without a shot in flight the check for 0 after the menu would prove nothing.
    ASSERT_GT(shotsInFlight(), 0u);
    const int coins = DataManager::COINS;
    // Read just before the menu opens, since a shot may already have hit the base during the wait.
    const float health = Korvex::PlayerController::StatsManager()->CurrentHealth();
    screens->SetMenu();
    EXPECT_FALSE(LevelController::IsLevelRunning());
    EXPECT_EQ(shotsInFlight(), 0u) << "enemy shots back in their pools";
    // A late hit, however hard, no longer counts: no game over under the menu, no gold.
    BaseEnemyBehavior::DamageBase(1e9f);
    game->FailLevel();
    // Gives a leftover spawn or a delayed game over time to show itself before the state is
    // checked.
    Seconds(3);
    EXPECT_EQ(Korvex::PlayerController::StatsManager()->CurrentHealth(), health);
    EXPECT_EQ(UIManager::gameState, GameState::MENU);
    EXPECT_EQ(DataManager::COINS, coins);
    EXPECT_EQ(ActiveRoom::EnemiesCount(), 0);
    EXPECT_FALSE(ActiveRoom::IsSpawningEnemies());
}

TEST_F(LevelControllerTest, TheLevelRootIsAnEmptyObjectAtTheOrigin) {
    Build({Short()});
    Engine::SceneObject* root = LevelController::LevelRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "[LEVEL]");
    EXPECT_EQ(root->GetTransform().Position(), glm::vec3(0.0f));
    // At the origin and with scale 1 the root does not shift or resize what is placed under it.
    EXPECT_EQ(root->GetTransform().LocalScale(), glm::vec3(1.0f));
}

}  // namespace
}  // namespace LevelTesting

namespace LevelTesting {
namespace {

TEST_F(LevelControllerTest, AWinDrawsItsRewardsIntoTheBagAndListsThemAfterTheGold) {
    Build({Short(), Short()}, true);
    DataManager& store = *DataManager::Instance();
    store.SetTables(ProgressionTesting::ContentTables());
    Engine::Ui::CreateCanvas(world, "End");
    auto& list = world.CreateObject("Rewards").AddComponent<UIItemList>();
    // Container and template have to be set before the win, which is when the list is filled.
    list._container = &Engine::Ui::CreateElement("Row", list);
    list._itemTemplate = Engine::ObjectTemplate("Reward", [](Engine::SceneObject& root) {
        root.AddComponent<Engine::Ui::Rectangle>();
        root.AddComponent<UIItem>();
    });
    auto& end = world.CreateObject("Win").AddComponent<UILevelComplete>();
    end._itemList = &list;
    // Connected before Win runs, because the win itself shows the rewards on this screen.
    screens->UILevelWin = &end;
    // New items are expected at the end of the bag, so the old size is also the index of the first
    // reward.
    const size_t bagBefore = store.BagEquipmentData().size();
    Win();
    const auto& bag = store.BagEquipmentData();
    const size_t won = bag.size() - bagBefore;
    // Stops here on any other count, before the loop indexes the bag and the list with it.
    ASSERT_TRUE(won == 1 || won == 2) << won;
    // One entry more than the items won, for the gold at index 0: two rewards make three entries,
    // and reward i is entry i + 1.
    ASSERT_EQ(list.Items().size(), won + 1);
    EXPECT_EQ(list.Items()[0]->Id(), "1");
    EXPECT_EQ(list.Items()[0]->ItemType(), "Currency");
    for (size_t i = 0; i < won; ++i) {
        const auto& item = bag[bagBefore + i];
        EXPECT_EQ(list.Items()[i + 1]->Id(), item->Id);
        EXPECT_EQ(list.Items()[i + 1]->ItemType(), "Equipment");
        EXPECT_EQ(item->Level, 0);
        EXPECT_LE(item->Rarity, TemplateSystems::TypeRarity::Rate)
            << "level rewards are low grades";
    }
}

}  // namespace
}  // namespace LevelTesting
