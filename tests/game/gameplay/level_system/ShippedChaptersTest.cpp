/*
 * Loads the shipped content and checks it as data, without playing a level. The fixture loads it
 * anew for each of its tests, which then walk from chapters to rounds to enemies. Several checks
 * compare a chapter with the one before it, so the order of the chapters matters as much as their
 * values. The last test needs no fixture: it spoils one record in a temporary copy and expects the
 * loader to report where the fault lies.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "game/gameplay/common/ElementType.h"

#include "ProcessTest.h"
#include "engine/io/ContentReport.h"
#include "engine/io/Json.h"
#include "engine/io/TempDirectory.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/enemy/EnemyType.h"
#include "tests/game/gameplay/data/ShippedContent.h"

namespace {

using Korvex::Combat::EnemyType;
using Korvex::Combat::LevelType;

// What the shipped chapters promise the player: every kind of zombie appears, the bosses are
// bosses, and every chapter ends in its boss round and asks more of the player than the last.
class ShippedChapters : public ProcessTest {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the content
    // without checking it for null.
    void SetUp() override {
        Engine::ContentReport report;
        content = Korvex::ContentLoad::LoadAll(Korvex::Testing::kShippedContent, report);
        ASSERT_TRUE(report.Ok());
        ASSERT_NE(content, nullptr);
    }
    std::shared_ptr<Korvex::GameContent> content;
};

TEST_F(ShippedChapters, EveryEnemyTypeIsPlayedAndTheThreeBossesAreBosses) {
    std::set<EnemyType> played;
    std::set<EnemyType> elites;
    for (const auto& chapter : content->levelsDatabase.levels) {
        for (const auto& round : chapter.roundDatas) {
            for (const auto& enemy : round.enemyEntities) {
                played.insert(enemy->enemyType);
                if (enemy->enemyTier == EnemyTier::Elite) {
                    elites.insert(enemy->enemyType);
                }
                const bool boss = enemy->enemyType == EnemyType::Boss_Chapter_1 ||
                                  enemy->enemyType == EnemyType::Boss_Chapter_2 ||
                                  enemy->enemyType == EnemyType::Boss_Chapter_3;
                // Holds both ways: a boss type of another tier fails, and so does an ordinary type
                // marked as a boss.
                EXPECT_EQ(enemy->enemyTier == EnemyTier::Boss, boss) << enemy->id;
                if (boss) {
                    // Only this direction is checked, so a boss round may hold ordinary enemies
                    // beside its boss.
                    EXPECT_EQ(round.type, LevelType::Boss) << enemy->id << " in a normal round";
                }
            }
        }
    }
    EXPECT_EQ(played.size(), static_cast<size_t>(Korvex::Combat::EnemyTypeCount));
    EXPECT_FALSE(elites.empty());
}

// Twenty chapters of their own: each named and dressed, its theme carried by its zombies, every
// element met, elites in every chapter from the third, and the rewards rising with the chapter.
TEST_F(ShippedChapters, TwentyChaptersEachWithItsThemeItsLookAndGrowingRewards) {
    const auto& chapters = content->levelsDatabase.levels;
    ASSERT_EQ(chapters.size(), 20u);
    std::set<ElementType> elements;
    std::set<std::string> names;
    for (size_t i = 0; i < chapters.size(); ++i) {
        SCOPED_TRACE("chapter " + std::to_string(i + 1));
        const auto& chapter = chapters[i];
        EXPECT_FALSE(chapter.name.empty());
        // The insert reports false when the name is already in the set, which is how a repeated
        // name shows.
        EXPECT_TRUE(names.insert(chapter.name).second) << chapter.name << " twice";
        EXPECT_TRUE(chapter.background.has_value());
        bool elite = false;
        int themed = 0, spawns = 0;
        for (const auto& round : chapter.roundDatas) {
            for (const auto& enemy : round.enemyEntities) {
                elements.insert(enemy->elementType);
                elite = elite || enemy->enemyTier == EnemyTier::Elite;
                // Only Default rounds count towards the theme's share, one for each listed entry
                // whatever the round's amount. Elements and elites are gathered from the boss
                // rounds as well.
                if (round.type == LevelType::Default) {
                    ++spawns;
                    themed += enemy->elementType == chapter.theme ? 1 : 0;
                }
            }
        }
        // The index starts at 0, so 2 is the third chapter.
        if (i >= 2) {
            EXPECT_TRUE(elite) << "no elite zombie";
        }
        if (chapter.theme != ElementType::None) {
            // Multiplying avoids the loss of an integer division: 4 themed of 12 gives 12 >= 12
            // and passes, 3 of 12 gives 9 and fails.
            EXPECT_GE(themed * 3, spawns) << "a third of the spawns or more carry the theme";
        }
        if (i > 0) {
            const auto& before = chapters[i - 1];
            // Coins must rise with every chapter, while the number of reward items may stay the
            // same.
            EXPECT_GT(chapter.winCoins, before.winCoins);
            EXPECT_GE(chapter.rewardItems.size(), before.rewardItems.size());
        }
    }
    EXPECT_EQ(elements.size(), 5u) << "None and the four elements";
}

TEST_F(ShippedChapters, EveryChapterEndsInABossRoundAndGrowsBusier) {
    const auto& chapters = content->levelsDatabase.levels;
    ASSERT_GE(chapters.size(), 5u);
    // Spawns per second of the budget's start, before the rounds grow: amount over the time a
    // wave of it takes.
    double previous = 0;
    for (size_t i = 0; i < chapters.size(); ++i) {
        const auto& rounds = chapters[i].roundDatas;
        ASSERT_FALSE(rounds.empty());
        EXPECT_EQ(rounds.back().type, LevelType::Boss) << "chapter " << i;
        double spawns = 0;
        double millis = 0;
        for (const auto& round : rounds) {
            if (round.type == LevelType::Boss) {
                continue;
            }
            spawns += round.enemiesAmount;
            // For example, 10 enemies at 500 ms each with 2500 ms for the round take 7500 ms.
            millis +=
                round.enemiesAmount * chapters[i].intervalEachEnemy + chapters[i].intervalEachRound;
        }
        const double rate = spawns / millis;
        // An equal rate passes; only a drop fails. The rate stays in spawns per millisecond, since
        // it is only compared with another of its kind.
        EXPECT_GE(rate, previous) << "chapter " << i << " is easier than the one before";
        previous = rate;
    }
}

// The scene builds one template per enemy type, named after it: a record naming anything else
// could never spawn.
TEST(EnemyContent, ARecordNamingNoEnemyTemplateIsAContentError) {
    Engine::Testing::TempDirectory dir;
    std::filesystem::copy(Korvex::Testing::kShippedContent, dir.Path(),
                          std::filesystem::copy_options::recursive);
    Engine::Json::Value enemies = Korvex::Testing::ReadShipped("enemies.json");
    // The second record, which the fault's path below names as enemies[1].
    enemies["enemies"][1]["enemyTemplate"] = "Zombie";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loader reads the file.
    std::ofstream(dir / "enemies.json", std::ios::binary | std::ios::trunc) << enemies.dump(2);
    Engine::ContentReport report;
    Korvex::ContentLoad::LoadAll(dir.Path(), report);
    ASSERT_FALSE(report.Ok());
    const Engine::ContentFault& fault = report.Faults().front();
    EXPECT_EQ(fault.file, "enemies.json");
    EXPECT_EQ(fault.path, "enemies[1].enemyTemplate");
    EXPECT_NE(fault.message.find("enemy template"), std::string::npos) << fault.message;
}

}  // namespace
