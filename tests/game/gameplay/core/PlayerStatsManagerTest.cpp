/*
 * Pins down the arithmetic and the notifications of PlayerStatsManager: health, stat raises,
 * experience, levels and the two timed routines. Plain tests use a manager alone; the routine
 * tests attach it to a world and step the clock frame by frame; the level-up tests watch the
 * static state of UIManager; the content tests load start values from a temporary copy of the
 * shipped files. Experience costs follow one curve throughout, which the live GameManager can
 * replace.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ProcessTest.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/ContentReport.h"
#include "engine/io/Prefs.h"
#include "engine/io/TempDirectory.h"
#include "engine/runtime/MainLoop.h"
#include "game/gameplay/core/GameManager.h"
#include "game/gameplay/core/PlayerStatsManager.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/data/GameContent.h"
#include "game/template/core/UIManager.h"

namespace {

using Korvex::GameContent;
using Korvex::PlayerStatsData;
using Korvex::PlayerStatsManager;
using Korvex::StatType;
using UISystems::GameState;
using UISystems::UIManager;

// Counts the two notifications of one manager.
struct Notifications {
    // The handlers capture this and are not removed, so the counter must stay in place and the
    // manager must raise nothing once it is gone.
    explicit Notifications(PlayerStatsManager& stats) {
        stats.OnChangeStats.Add([this] { ++statsRaised; });
        stats.OnChangeExperience.Add([this] { ++experienceRaised; });
    }
    int statsRaised = 0;
    int experienceRaised = 0;
};

// The tuning record of a fresh install (base 600, growth 1.2) whatever other tests loaded.
struct PlayerStatsTest : ProcessTest {};

TEST_F(PlayerStatsTest, StartsFromTheDataAndResetsToIt) {
    // Values unlike the defaults, so a field that was not copied shows up. Fields left out here
    // keep their defaults, such as projectileSpeed 1.
    PlayerStatsData data;
    data.initialMaxHealth = 250;
    data.initialAttackPower = 1.5f;
    data.initialAutoClick = 2;
    data.initialLevel = 3;
    data.initialExperience = 40;
    PlayerStatsManager stats(data);
    EXPECT_EQ(stats.Level(), 3);
    EXPECT_EQ(stats.CurrentExperience(), 40);
    EXPECT_EQ(stats.maxHealth, 250);
    EXPECT_EQ(stats.CurrentHealth(), 250);
    EXPECT_EQ(stats.attackPower, 1.5f);
    EXPECT_EQ(stats.autoClick, 2);
    EXPECT_EQ(stats.projectileSpeed, 1);
    EXPECT_EQ(stats.damageReduction, 0);

    // Changes a stat, the health and the experience, so that the reset has something to undo in
    // each.
    stats.UpdateStat(StatType::AttackPower, 0.5f);
    stats.TakeDamage(100);
    stats.AddExperience(10);
    // Filled only from here on, so it holds what the reset itself raises: each event once, the
    // stats before the experience.
    std::vector<std::string> order;
    stats.OnChangeStats.Add([&] { order.push_back("stats"); });
    stats.OnChangeExperience.Add([&] { order.push_back("experience"); });
    stats.InitializeStats();
    EXPECT_EQ(stats.attackPower, 1.5f);
    EXPECT_EQ(stats.CurrentHealth(), 250);
    EXPECT_EQ(stats.CurrentExperience(), 40);
    EXPECT_EQ(order, (std::vector<std::string>{"stats", "experience"}));
}

TEST_F(PlayerStatsTest, DamageReductionScalesTheHit) {
    // The loss is hit × (1 − reduction): 20 × 0.75 = 15. With 1.5 it becomes 20 × −0.5 = −10, a
    // gain, so 50 rises to 60, while 95 stops at the maximum of 100.
    struct Case {
        float reduction;
        float healthBefore;
        float hit;
        float healthAfter;
    };
    const Case cases[] = {
        {0.0f, 100, 20, 80},  {0.25f, 100, 20, 85},  // a hit of 20 removes 15
        {1.0f, 100, 20, 100},                        // removes nothing
        {1.5f, 50, 20, 60},                          // above 1 a hit heals...
        {1.5f, 95, 20, 100},                         // ...up to the maximum
    };
    for (const Case& c : cases) {
        PlayerStatsManager stats;
        stats.damageReduction = c.reduction;
        stats.SetCurrentHealth(c.healthBefore);
        stats.TakeDamage(c.hit);
        EXPECT_FLOAT_EQ(stats.CurrentHealth(), c.healthAfter) << "reduction " << c.reduction;
    }
}

TEST_F(PlayerStatsTest, ASurvivedHitRaisesTwiceTheFatalOneOnce) {
    PlayerStatsManager stats;
    Notifications seen(stats);

    // 99.5 and 0.5 are exact in binary, so the second hit brings the health to exactly zero.
    stats.TakeDamage(99.5f);
    EXPECT_FLOAT_EQ(stats.CurrentHealth(), 0.5f);
    EXPECT_EQ(seen.statsRaised, 2) << "a survived hit raises twice";

    seen.statsRaised = 0;
    stats.TakeDamage(0.5f);
    EXPECT_EQ(stats.CurrentHealth(), 0.0f);
    EXPECT_EQ(seen.statsRaised, 1) << "the fatal hit raises only the health change";

    // Beyond zero the health stays at zero.
    PlayerStatsManager other;
    other.TakeDamage(500);
    EXPECT_EQ(other.CurrentHealth(), 0.0f);
}

TEST_F(PlayerStatsTest, HealClampsAndRaisesTwice) {
    PlayerStatsManager stats;
    stats.SetCurrentHealth(90);
    // Attached after the health was set, so only the raises of Heal are counted.
    Notifications seen(stats);
    // 90 + 25 is 115, cut to the maximum of 100; the setter below clamps at the lower end too.
    stats.Heal(25);
    EXPECT_EQ(stats.CurrentHealth(), 100);
    EXPECT_EQ(seen.statsRaised, 2);
    stats.SetCurrentHealth(-5);
    EXPECT_EQ(stats.CurrentHealth(), 0);
}

// Raising the maximum keeps the filled share: 80 of 100 becomes 96 of 120. A hero's hit points are
// added flat instead, giving 126 of 150, a larger share than before.
TEST_F(PlayerStatsTest, MaxHealthStatScalesBothValues) {
    PlayerStatsManager stats;
    stats.SetCurrentHealth(80);
    stats.UpdateStat(StatType::MaxHealth, 0.2f);
    EXPECT_FLOAT_EQ(stats.CurrentHealth(), 96);
    EXPECT_FLOAT_EQ(stats.maxHealth, 120);

    // A hero's hit points are added to both, without clamping.
    stats.AddMaxHealth(30);
    EXPECT_FLOAT_EQ(stats.maxHealth, 150);
    EXPECT_FLOAT_EQ(stats.CurrentHealth(), 126);
}

// Each row ties a stat to its field through a member pointer. Two raises on a fresh manager show
// that the amounts add up, 0.25 + 0.5, and that each raises one notification. MaxHealth and
// AutoClick follow rules of their own and have their own tests.
TEST_F(PlayerStatsTest, UpdateStatAddsToItsFieldAndRaisesOnce) {
    struct Case {
        StatType type;
        float PlayerStatsManager::*field;
        float before;
    };
    const Case cases[] = {
        {StatType::ProjectileSpeed, &PlayerStatsManager::projectileSpeed, 1},
        {StatType::CooldownReduction, &PlayerStatsManager::cooldownReduction, 1},
        {StatType::HealthRegeneration, &PlayerStatsManager::healthRegeneration, 0},
        {StatType::SkillDuration, &PlayerStatsManager::skillDuration, 1},
        {StatType::SkillRange, &PlayerStatsManager::skillRange, 1},
        {StatType::AttackPower, &PlayerStatsManager::attackPower, 1},
        {StatType::GoldGain, &PlayerStatsManager::goldGain, 1},
        {StatType::DamageReduction, &PlayerStatsManager::damageReduction, 0},
        {StatType::MoveSpeed, &PlayerStatsManager::moveSpeed, 1},
        {StatType::ResourcePerTap, &PlayerStatsManager::increaseResourcePerTap, 1},
        {StatType::ResourceOnKill, &PlayerStatsManager::resourceOnKill, 1},
        {StatType::ResourceMultiplier, &PlayerStatsManager::resourceMultiplier, 1},
        {StatType::ResourcePerSecond, &PlayerStatsManager::resourcePerSecond, 0},
    };
    for (const Case& c : cases) {
        PlayerStatsManager stats;
        Notifications seen(stats);
        stats.UpdateStat(c.type, 0.25f);
        stats.UpdateStat(c.type, 0.5f);
        EXPECT_FLOAT_EQ(stats.*c.field, c.before + 0.75f) << Korvex::ToString(c.type);
        EXPECT_EQ(seen.statsRaised, 2) << Korvex::ToString(c.type);
        // The maximum stands for the fields that must not move when another stat is raised.
        EXPECT_EQ(stats.maxHealth, 100) << Korvex::ToString(c.type);
    }
}

TEST_F(PlayerStatsTest, AutoClickCountsWholeTapsOfTheRunningTotal) {
    PlayerStatsManager stats;
    stats.UpdateStat(StatType::AutoClick, 1.9f);
    // The whole part of the running total is what counts: 1.9 gives 1 tap. Cutting each raise by
    // itself would leave 1 after the next 0.9, not 2.
    EXPECT_EQ(stats.autoClick, 1);
    // The 0.9 left below a whole tap is kept: 1.9 + 0.9 makes two.
    stats.UpdateStat(StatType::AutoClick, 0.9f);
    EXPECT_EQ(stats.autoClick, 2);
    // Half-tap raises (a skill's levels) add up instead of each being cut to nothing.
    PlayerStatsManager halves;
    halves.UpdateStat(StatType::AutoClick, 0.5f);
    EXPECT_EQ(halves.autoClick, 0);
    halves.UpdateStat(StatType::AutoClick, 0.5f);
    EXPECT_EQ(halves.autoClick, 1);
    // A new level starts from whole taps again.
    halves.UpdateStat(StatType::AutoClick, 0.5f);
    // Drops the half tap just added as well. Had it been kept, the next half would complete a tap
    // and give 1.
    halves.InitializeStats();
    halves.UpdateStat(StatType::AutoClick, 0.5f);
    EXPECT_EQ(halves.autoClick, 0);
}

// Heal and GetGold are valid values of the enum but name one-time effects, and 42 names nothing.
// All three are logged once, by name or by number, and change neither health nor the notification
// count.
TEST_F(PlayerStatsTest, EffectKindsAndUnknownValuesAreNotStats) {
    for (auto type : {StatType::Heal, StatType::GetGold, static_cast<StatType>(42)}) {
        PlayerStatsManager stats;
        stats.SetCurrentHealth(50);
        Notifications seen(stats);
        Engine::LogCapture capture;
        stats.UpdateStat(type, 10);
        const std::string expected =
            "Stat type not found: " + (type == StatType::Heal      ? std::string("Heal")
                                       : type == StatType::GetGold ? std::string("GetGold")
                                                                   : std::string("42"));
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error, expected), 1u) << expected;
        EXPECT_EQ(stats.CurrentHealth(), 50);
        EXPECT_EQ(seen.statsRaised, 0);
    }
}

TEST_F(PlayerStatsTest, EachLevelCostsMoreByTheCurve) {
    PlayerStatsManager stats;
    // The cost of leaving level n is the curve's value for n + 1, so level 1 costs 600 × 1.2 =
    // 720, not 600.
    const double costs[] = {720, 864, 1037, 1244, 1493};
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(stats.Level(), i + 1);
        EXPECT_EQ(stats.GetExperienceRequiredForNextLevel(), costs[i]) << "level " << i + 1;
        // One point short of the cost must not raise the level; the single point that follows
        // must, and it leaves nothing over.
        stats.AddExperience(costs[i] - 1);
        EXPECT_EQ(stats.Level(), i + 1);
        stats.AddExperience(1);
        EXPECT_EQ(stats.Level(), i + 2);
        EXPECT_EQ(stats.CurrentExperience(), 0);
    }
}

TEST_F(PlayerStatsTest, TheCurveIsTheLiveGameManagersTuningRecord) {
    // The loaded content says one curve, the live game manager holds another: the manager's
    // record is the one every tuning value is read from.
    auto content = std::make_shared<GameContent>();
    // Would make level 1 cost 1200 with the default growth, so a read from the wrong record stands
    // out from the 200 expected below.
    content->gameConfig.baseExperience = 1000;
    GameContent::SetCurrent(content);
    Engine::World world;
    auto& game = world.CreateObject("GameManager").AddComponent<Korvex::GameManager>();
    auto tuning = std::make_shared<Korvex::GameConfig>();
    tuning->baseExperience = 100;
    tuning->factorGrowthExperience = 2.0f;
    game.gameConfig = tuning;

    PlayerStatsManager stats;
    EXPECT_EQ(stats.GetExperienceRequiredForNextLevel(), 200);  // 100 × 2^1
    stats.AddExperience(200);
    EXPECT_EQ(stats.Level(), 2);
    EXPECT_EQ(stats.GetExperienceRequiredForNextLevel(), 400);

    // Without a live manager the defaults hold, never the content record read behind its back.
    game.gameConfig = nullptr;
    // The level stays at 2 when the record goes away; only the curve behind the cost changes.
    EXPECT_EQ(stats.GetExperienceRequiredForNextLevel(), 864);  // 600 × 1.2^2
}

TEST_F(PlayerStatsTest, OneGainRaisesOneLevelAndTheRestConvertsLater) {
    PlayerStatsManager stats;
    Notifications seen(stats);
    // The total is 1684. Taking off 720 leaves 964, which already covers the 864 of level 2 but is
    // not converted in the same call.
    stats.AddExperience(720 + 864 + 100);  // enough for two levels
    EXPECT_EQ(stats.Level(), 2);
    EXPECT_EQ(stats.CurrentExperience(), 864 + 100);
    EXPECT_EQ(seen.experienceRaised, 1);
    // A gain of zero still runs the level check: 964 − 864 = 100 at level 3. The next zero finds
    // 100 short of 1037 and changes nothing.
    stats.AddExperience(0);  // the next gain, of any size
    EXPECT_EQ(stats.Level(), 3);
    EXPECT_EQ(stats.CurrentExperience(), 100);
    stats.AddExperience(0);
    EXPECT_EQ(stats.Level(), 3);
    EXPECT_EQ(seen.experienceRaised, 3) << "raised whether or not the level changed";
}

// The query asks the curve for the level above the current one: level 0 asks for 1 and gets the
// base of 600, while level −1 asks for 0 and is refused.
TEST_F(PlayerStatsTest, CurveStartsAtLevelZeroAndRefusesBelow) {
    PlayerStatsData data;
    data.initialLevel = 0;
    EXPECT_EQ(PlayerStatsManager(data).GetExperienceRequiredForNextLevel(), 600);
    data.initialLevel = -1;
    // Built outside the try block: making a manager with a bad level is allowed, and only asking
    // for the cost throws.
    PlayerStatsManager below(data);
    try {
        below.GetExperienceRequiredForNextLevel();
        ADD_FAILURE() << "nothing thrown";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Level must be at least 1.");
    }
}

TEST_F(PlayerStatsTest, KillRewardIsTheProductWhateverTheTier) {
    PlayerStatsManager stats;
    stats.resourceOnKill = 2.5f;
    stats.resourceMultiplier = 2;
    // Each kill pays 2.5 × 2 = 5, a boss no more than a regular enemy, so two kills make 10.
    stats.AddExperienceOnKillEnemy(EnemyTier::Regular);
    stats.AddExperienceOnKillEnemy(EnemyTier::Boss);
    EXPECT_EQ(stats.CurrentExperience(), 10);
}

TEST_F(PlayerStatsTest, SpendingNeedsEnough) {
    PlayerStatsManager stats;
    stats.AddExperience(300);
    Notifications seen(stats);
    // One more than the balance is refused without a notification; the exact balance is accepted
    // and leaves zero.
    EXPECT_FALSE(stats.SpendExperience(301));
    EXPECT_EQ(stats.CurrentExperience(), 300);
    EXPECT_EQ(seen.experienceRaised, 0);
    EXPECT_TRUE(stats.SpendExperience(300));
    EXPECT_EQ(stats.CurrentExperience(), 0);
    EXPECT_EQ(seen.experienceRaised, 1);
}

// The routines run on an object of a world driven frame by frame, as the player controller
// runs them.
struct PlayerStatsRoutineTest : PlayerStatsTest {
    // Runs one frame up front, so a test reads its start time from a clock whose first frame is
    // over.
    PlayerStatsRoutineTest() { loop.RunFrame(); }

    // Stops at the first frame that reaches the given time. The tiny margin keeps a rounding error
    // in the clock from costing an extra frame.
    void RunUntil(double gameSeconds) {
        while (Engine::Clock::TimeExact() + 1e-9 < gameSeconds) {
            loop.RunFrame();
        }
    }

    // Declared before world, so it outlives the routines, which run on objects of that world and
    // use these stats.
    PlayerStatsManager stats;
    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::MainLoop loop{world, backend};
    Engine::SceneObject& player = world.CreateObject("Player");
};

TEST_F(PlayerStatsRoutineTest, HealthRegeneratesAShareOfTheMaximumEveryFiveSeconds) {
    stats.AddMaxHealth(100);  // 200 / 200
    stats.SetCurrentHealth(130);
    // A tenth of the maximum of 200 is 20 a step: 130, 150, 170, 190, and then 200, where 210 is
    // cut off.
    stats.healthRegeneration = 0.1f;
    const double start = Engine::Clock::TimeExact();
    auto& holder = player.AddComponent<Engine::Component>();
    holder.StartRoutine(stats.RegenerateHealthOverTime());
    EXPECT_FLOAT_EQ(stats.CurrentHealth(), 150) << "the first step runs at once";
    // The checks sit 0.1 s either side of the five-second mark, so they do not depend on the exact
    // frame in which the step falls.
    RunUntil(start + 4.9);
    EXPECT_FLOAT_EQ(stats.CurrentHealth(), 150);
    RunUntil(start + 5.1);
    EXPECT_FLOAT_EQ(stats.CurrentHealth(), 170);
    RunUntil(start + 10.1);
    EXPECT_FLOAT_EQ(stats.CurrentHealth(), 190);
    RunUntil(start + 15.1);
    EXPECT_FLOAT_EQ(stats.CurrentHealth(), 200) << "full, never above";
    RunUntil(start + 20.1);
    EXPECT_FLOAT_EQ(stats.CurrentHealth(), 200);
}

TEST_F(PlayerStatsRoutineTest, PassiveIncomeArrivesEverySecond) {
    auto& holder = player.AddComponent<Engine::Component>();
    const double start = Engine::Clock::TimeExact();
    holder.StartRoutine(stats.RegenerateResourcePerSecond());
    EXPECT_EQ(stats.CurrentExperience(), 0) << "no income yet";
    // Set after the routine has started, which shows that the rate and the multiplier are read
    // when the income is paid.
    stats.resourcePerSecond = 100;
    stats.resourceMultiplier = 1.5f;
    RunUntil(start + 1.05);
    EXPECT_EQ(stats.CurrentExperience(), 150);
    RunUntil(start + 4.05);
    EXPECT_EQ(stats.CurrentExperience(), 600);
    // Five payments of 100 × 1.5 make 750; the 720 of level 1 come off and 30 remain.
    RunUntil(start + 5.05);
    EXPECT_EQ(stats.Level(), 2) << "the income fills levels like any other experience";
    EXPECT_EQ(stats.CurrentExperience(), 30);

    // The routine ends with the object.
    player.SetActive(false);
    RunUntil(start + 8.05);
    EXPECT_EQ(stats.CurrentExperience(), 30);
}

// The skill cards come up only over a level being played.
struct LevelUpScreenTest : PlayerStatsTest {
    // The game state and the events are static, so leftovers of earlier tests are cleared before
    // the counter is attached. The destructor clears them again because the handler captures this.
    LevelUpScreenTest() {
        Engine::Prefs::DeleteAll();
        UIManager::gameState = GameState::MENU;
        UIManager::onMenuGameSet.Clear();
        UIManager::onPauseGameSet.Clear();
        screens = &world.CreateObject("Screens").AddComponent<UIManager>();
        UIManager::onMenuGameSet.Add([this] { ++cardScreens; });
    }
    ~LevelUpScreenTest() override {
        UIManager::onMenuGameSet.Clear();
        UIManager::gameState = GameState::MENU;
        Engine::Prefs::DeleteAll();
    }

    int cardScreens = 0;
    Engine::World world;
    UIManager* screens = nullptr;
    PlayerStatsManager stats;
};

TEST_F(LevelUpScreenTest, LevelUpDuringPlayOpensTheCards) {
    UIManager::gameState = GameState::GAME;
    // Exactly the cost of level 1. The state must be GAME before the gain, since it decides
    // whether the cards open.
    stats.AddExperience(720);
    EXPECT_EQ(stats.Level(), 2);
    EXPECT_EQ(UIManager::gameState, GameState::MENUGAME);
    EXPECT_EQ(cardScreens, 1);
}

TEST_F(LevelUpScreenTest, LevelUpOutsidePlayCountsButShowsNothingAndOwesNothing) {
    for (GameState state : {GameState::MENU, GameState::LEVELCOMPLETE, GameState::GAMEOVER,
                            GameState::MENUGAME, GameState::MENUPAUSE, GameState::LOADING}) {
        UIManager::gameState = state;
        const int before = stats.Level();
        // Pays the exact cost of the current level, so each pass starts with no experience left
        // over and rises by one level.
        stats.AddExperience(stats.GetExperienceRequiredForNextLevel());
        EXPECT_EQ(stats.Level(), before + 1) << UISystems::ToString(state);
        EXPECT_EQ(UIManager::gameState, state) << UISystems::ToString(state);
    }
    EXPECT_EQ(cardScreens, 0);

    // Back in a level, nothing is owed: the cards wait for the next level-up.
    UIManager::gameState = GameState::GAME;
    // A small gain that raises no level would bring up the cards here if the earlier level-ups had
    // been remembered.
    stats.AddExperience(1);
    EXPECT_EQ(cardScreens, 0);
    stats.AddExperience(stats.GetExperienceRequiredForNextLevel());
    EXPECT_EQ(cardScreens, 1);
}

// The authored start values, read from a copy of the shipped content.
struct PlayerStatsContent : ProcessTest {
    // Works on a temporary copy, so a test can overwrite a file without touching the shipped
    // content.
    PlayerStatsContent() {
        std::filesystem::copy(LANEHOLD_CONTENT_DIR, dir.Path(),
                              std::filesystem::copy_options::recursive);
    }
    void Write(const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before Load reads it. Truncating replaces the shipped text as a whole.
        std::ofstream(dir / "player_stats.json", std::ios::binary | std::ios::trunc) << text;
    }
    std::shared_ptr<GameContent> Load(Engine::ContentReport& report) {
        return Korvex::ContentLoad::LoadAll(dir.Path(), report);
    }
    Engine::Testing::TempDirectory dir;
};

TEST_F(PlayerStatsContent, ShippedValuesAreTheGameStartValues) {
    Engine::ContentReport report;
    const auto content = Load(report);
    // Stops here if a file was reported, since defaults would then stand in for the shipped
    // values.
    ASSERT_TRUE(report.Ok());
    PlayerStatsManager stats(content->playerStatsData);
    EXPECT_EQ(stats.Level(), 1);
    EXPECT_EQ(stats.maxHealth, 100);
    EXPECT_EQ(stats.CurrentHealth(), 100);
    EXPECT_EQ(stats.damageReduction, 0);
    EXPECT_EQ(stats.resourceMultiplier, 1);
    EXPECT_EQ(stats.autoClick, 0);
}

TEST_F(PlayerStatsContent, BadValuesAreReportedByMemberAndKeepTheirDefaults) {
    // Each value but the attack power breaks a rule: a maximum of 0, a reduction of 1, negative
    // counts, and a misspelt key that matches no member. The reduction is limited here although a
    // running game may raise it to 1 and beyond.
    Write(R"({"initialMaxHealth": 0, "initialDamageReduction": 1, "initialAutoClick": -2,
             "initialLevel": -1, "initialAttackPower": 1.5, "initialMaxHelath": 5})");
    Engine::ContentReport report;
    const auto content = Load(report);
    std::vector<std::string> paths;
    for (const Engine::ContentFault& fault : report.Faults()) {
        // Keeps to the one file this test has changed; the comparison below also fixes the order
        // of the reports.
        if (fault.file == "player_stats.json") {
            paths.push_back(fault.path);
        }
    }
    EXPECT_EQ(paths,
              (std::vector<std::string>{"initialMaxHealth", "initialDamageReduction",
                                        "initialAutoClick", "initialLevel", "initialMaxHelath"}));
    const PlayerStatsData& data = content->playerStatsData;
    EXPECT_EQ(data.initialMaxHealth, 100);
    EXPECT_EQ(data.initialDamageReduction, 0);
    EXPECT_EQ(data.initialAutoClick, 0);
    EXPECT_EQ(data.initialLevel, 1);
    EXPECT_EQ(data.initialAttackPower, 1.5f) << "a good value next to bad ones is kept";
}

TEST_F(PlayerStatsContent, ABrokenFileNamesItselfAndLeavesTheDefaults) {
    // The text breaks off after the comma. The 250 before it is readable, but a file that does not
    // parse must contribute nothing, so the maximum stays at 100.
    Write("{\"initialMaxHealth\": 250,");
    Engine::ContentReport report;
    const auto content = Load(report);
    ASSERT_FALSE(report.Ok());
    EXPECT_EQ(report.Faults().front().file, "player_stats.json");
    EXPECT_EQ(content->playerStatsData.initialMaxHealth, 100);
}

}  // namespace
