/*
 * Loads the game's content folder and checks that the shipped data is accepted, that broken data
 * gives a fault with its file, path and message, and that loaded values come out as authored. Most
 * tests work on a temporary copy of the folder: they rewrite a JSON file, call Load(), and look at
 * the report it returns and the content it leaves behind. The content check and the start-up load
 * read a process-wide folder and current content instead, so their tests switch the folder through
 * a scope object that restores it and clears the content.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "ProcessTest.h"
#include "engine/io/ContentReport.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Json.h"
#include "engine/io/TempDirectory.h"
#include "game/gameplay/common/Utils.h"
#include "game/gameplay/data/ContentCheck.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/extra_components/upgrades/LavaLauncherUpgrade.h"
#include "game/gameplay/extra_components/upgrades/MinigunUpgrade.h"
#include "game/gameplay/extra_components/upgrades/ShotgunUpgrade.h"
#include "game/gameplay/extra_components/upgrades/TeslaGunUpgrade.h"
#include "tests/game/gameplay/data/ShippedContent.h"

namespace {

namespace fs = std::filesystem;
using Engine::ContentFault;
using Engine::ContentReport;
using Engine::Json::Value;
using Korvex::ContentLoad;
using Korvex::GameContent;
using Korvex::WeaponType;
using Korvex::Combat::LevelType;

using Korvex::Testing::kShippedContent;
using Korvex::Testing::ReadShipped;

// One way to break one file, and the fault it must give. The change receives the root of the
// parsed file and edits it in place.
struct BrokenCase {
    const char* name;
    const char* file;
    std::function<void(Value&)> change;
    // Compared as a whole, unlike the message, so it has to match the loader's spelling to the
    // last index.
    const char* path;
    const char* message;  // a part of the fault's message
};

// A copy of the shipped content in a temporary folder, to break one file at a time.
struct ContentCopy : ProcessTest {
    // Copies the files straight into the temporary folder, subfolders included, so the tests never
    // write to the shipped ones.
    ContentCopy() { fs::copy(kShippedContent, dir.Path(), fs::copy_options::recursive); }

    // Binary mode keeps the text byte for byte, which the line and column checks rely on. The
    // stream is a temporary, closed at the end of the statement, so the text is on disk before
    // Load() reads it.
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(dir / file, std::ios::binary | std::ios::trunc) << text;
    }
    // Starts from the shipped file and not from the copy: a second Change() of the same file
    // discards the first one, while changes to different files add up.
    void Change(const std::string& file, const std::function<void(Value&)>& change) {
        Value value = ReadShipped(file);
        change(value);
        Write(file, value.dump(2));
    }
    // Runs the loader over the copy and replaces content with the result. Tests that look into
    // content first assert that the report is free of faults.
    ContentReport Load() {
        ContentReport report;
        content = ContentLoad::LoadAll(dir.Path(), report);
        return report;
    }
    // Each case's change alone (on a fresh copy of its file) gives its fault.
    template <std::size_t N>
    void ExpectEachFault(const BrokenCase (&cases)[N]) {
        // Takes the cases one by one: change the file, load everything, search the report, put the
        // file back. Other faults may stand beside the expected one, as a single change can break
        // several rules.
        for (const BrokenCase& c : cases) {
            // Adds the case's name to a failure, since all cases share these lines.
            SCOPED_TRACE(c.name);
            fs::copy(kShippedContent / c.file, dir / c.file, fs::copy_options::overwrite_existing);
            Change(c.file, c.change);
            const ContentReport report = Load();
            bool found = false;
            for (const ContentFault& fault : report.Faults()) {
                // File and path must match exactly, while the message need only contain the given
                // part, so its wording can grow without breaking the cases.
                found = found || (fault.file == c.file && fault.path == c.path &&
                                  fault.message.find(c.message) != std::string::npos);
            }
            EXPECT_TRUE(found) << "expected " << c.file << ": " << c.path << ": ..." << c.message
                               << "...\nfound:\n"
                               << report.ToString();
            // Put back even when the fault was not found, so that the next case, often about
            // another file, starts from unbroken content.
            fs::copy(kShippedContent / c.file, dir / c.file, fs::copy_options::overwrite_existing);
        }
    }

    Engine::Testing::TempDirectory dir;
    // The result of the latest Load(). References into it last only until the next one replaces
    // it, unless something else shares the content.
    std::shared_ptr<GameContent> content;
};

TEST(ShippedContent, LoadsWithoutAFault) {
    ContentReport report;
    const auto content = ContentLoad::LoadAll(kShippedContent, report);
    // Prints the whole report on failure, so the faults in the shipped files can be read straight
    // from the test's output.
    EXPECT_TRUE(report.Ok()) << report.ToString();
    ASSERT_NE(content, nullptr);

    const auto& levels = content->levelsDatabase.LevelDatas();
    EXPECT_GE(levels.size(), 5u);
    for (const auto& level : levels) {
        // Counts rounds, not enemies: each shipped chapter has exactly one Boss round.
        int bosses = 0;
        for (const auto& round : level.RoundDatas()) {
            bosses += round.Type() == LevelType::Boss ? 1 : 0;
            for (const auto& enemy : round.EnemyEntities()) {
                // A chapter's copy keeps its record's id, kind and look; only health and damage
                // are the chapter's.
                const auto record = content->enemiesDatabase.FindById(enemy->id);
                // Stops the test here, as the lines below read through the pointer.
                ASSERT_NE(record, nullptr) << enemy->id;
                EXPECT_EQ(record->enemyType, enemy->enemyType);
                EXPECT_EQ(record->elementType, enemy->elementType);
                EXPECT_EQ(record->enemyTemplate, enemy->enemyTemplate);
                EXPECT_EQ(record->stats.gold, enemy->stats.gold);
                EXPECT_EQ(record->stats.moveSpeed, enemy->stats.moveSpeed);
            }
        }
        EXPECT_EQ(bosses, 1);
    }
    EXPECT_EQ(content->configElemental.elementData.size(), 5u);
}

// Looks at the class of each table, not only at its presence, because a weapon's behaviour reads
// the stage fields of one particular kind.
TEST(ShippedContent, EveryWeaponTypeHasATableOfTheKindItsBehaviourAsksFor) {
    ContentReport report;
    const auto content = ContentLoad::LoadAll(kShippedContent, report);
    ASSERT_TRUE(report.Ok()) << report.ToString();
    const auto& tables = content->upgradesDatabase.Upgrades();
    // One table for each of the seven weapon types looked up below.
    ASSERT_EQ(tables.size(), 7u);
    // Gives the first table of a type, or null if there is none. A dynamic cast of null is null
    // again, so a missing table and one of the wrong class fail the same check.
    const auto kindOf = [&](WeaponType type) -> std::shared_ptr<Korvex::Upgrades::BaseUpgrade> {
        for (const auto& table : tables) {
            if (table->UpgradeType() == type) {
                return table;
            }
        }
        return nullptr;
    };
    using std::dynamic_pointer_cast;
    EXPECT_NE(dynamic_pointer_cast<Korvex::MinigunUpgrade>(kindOf(WeaponType::Crossbow)), nullptr);
    EXPECT_NE(dynamic_pointer_cast<Korvex::MinigunUpgrade>(kindOf(WeaponType::Knife)), nullptr);
    EXPECT_NE(dynamic_pointer_cast<Korvex::ShotgunUpgrade>(kindOf(WeaponType::Bow)), nullptr);
    EXPECT_NE(dynamic_pointer_cast<Korvex::TeslaGunUpgrade>(kindOf(WeaponType::Shuriken)), nullptr);
    // The three staffs share one kind of table, each with an entry of its own.
    for (WeaponType staff :
         {WeaponType::Staff_Fire, WeaponType::Staff_Ice, WeaponType::Staff_Lightning}) {
        EXPECT_NE(dynamic_pointer_cast<Korvex::LavaLauncherUpgrade>(kindOf(staff)), nullptr)
            << ToString(staff);
    }
    for (const auto& table : tables) {
        EXPECT_GE(table->UpgradesCount(), 4u) << ToString(table->UpgradeType());
    }
}

TEST_F(ContentCopy, EachBrokenValueIsReportedWithItsFileAndPath) {
    // The indices are those of the shipped files: several cases change the last round of the first
    // chapter and expect it at roundDatas[3]. Adding or reordering shipped chapters, rounds,
    // enemies or tables can therefore mean new paths here.
    const BrokenCase cases[] = {
        {"unknown enemy", "levels.json",
         [](Value& v) { v["levels"][2]["roundDatas"][0]["enemyEntities"][1] = "nobody"; },
         "levels[2].roundDatas[0].enemyEntities[1]", "no enemy with id \"nobody\""},
        {"no chapters", "levels.json", [](Value& v) { v["levels"] = Value::array(); }, "levels",
         "at least one chapter"},
        {"no boss round", "levels.json",
         [](Value& v) {
             // Removes the last round, which is the Boss round in the shipped chapter.
             v["levels"][1]["roundDatas"].erase(v["levels"][1]["roundDatas"].size() - 1);
         },
         "levels[1].roundDatas", "needs a Boss round"},
        {"only boss rounds", "levels.json",
         [](Value& v) {
             // The opposite of the case before: the Boss round is there, but nothing comes ahead
             // of it.
             for (auto& round : v["levels"][0]["roundDatas"]) {
                 round["type"] = "Boss";
             }
         },
         "levels[0].roundDatas", "at least one Default round"},
        {"no rounds", "levels.json", [](Value& v) { v["levels"][3].erase("roundDatas"); },
         "levels[3]", "at least one round"},
        {"empty default round", "levels.json",
         [](Value& v) { v["levels"][0]["roundDatas"][0]["enemyEntities"] = Value::array(); },
         "levels[0].roundDatas[0].enemyEntities", "at least one enemy"},
        {"empty boss round", "levels.json",
         [](Value& v) { v["levels"][0]["roundDatas"].back()["enemyEntities"] = Value::array(); },
         "levels[0].roundDatas[3].enemyEntities", "Boss round needs at least one enemy"},
        {"zero level time", "levels.json", [](Value& v) { v["levels"][0]["totalLevelTime"] = 0; },
         "levels[0].totalLevelTime", "must be positive"},
        {"level time of the wrong type", "levels.json",
         [](Value& v) { v["levels"][0]["totalLevelTime"] = "long"; }, "levels[0].totalLevelTime",
         "expected an integer, found a string"},
        {"fractional amount", "levels.json",
         [](Value& v) { v["levels"][0]["roundDatas"][1]["enemiesAmount"] = 2.5; },
         "levels[0].roundDatas[1].enemiesAmount", "expected an integer, found 2.5"},
        {"misspelt member", "levels.json",
         [](Value& v) { v["levels"][0]["roundDatas"][0]["enemiesAmmount"] = 3; },
         "levels[0].roundDatas[0].enemiesAmmount", "unknown member"},
        {"unknown round type", "levels.json",
         [](Value& v) { v["levels"][0]["roundDatas"][0]["type"] = "Bos"; },
         "levels[0].roundDatas[0].type", "unknown value \"Bos\" (expected one of Default, Boss)"},
        {"theme with none of its zombies", "levels.json",
         [](Value& v) { v["levels"][1]["theme"] = "Wind"; }, "levels[1].theme",
         "no zombie of the chapter's rounds is of its theme element Wind"},
        {"unknown theme", "levels.json", [](Value& v) { v["levels"][1]["theme"] = "Water"; },
         "levels[1].theme", "unknown value \"Water\""},
        {"bad sky colour", "levels.json",
         [](Value& v) { v["levels"][2]["background"]["sky"] = "blue"; }, "levels[2].background.sky",
         "expected a colour"},
        {"misspelt background member", "levels.json",
         [](Value& v) { v["levels"][2]["background"]["grund"] = "#FFFFFF"; },
         "levels[2].background.grund", "unknown member"},
        {"long chapter name", "levels.json",
         [](Value& v) { v["levels"][0]["name"] = std::string(41, 'x'); }, "levels[0].name",
         "at most 40 characters"},
        {"zombies of no strength", "levels.json",
         [](Value& v) { v["levels"][3]["enemyHealth"] = 0; }, "levels[3].enemyHealth",
         "must be at least 0.01"},
        {"zombies past any strength", "levels.json",
         [](Value& v) { v["levels"][3]["enemyDamage"] = 5000; }, "levels[3].enemyDamage",
         "must be at most 1000"},
        {"negative win bonus", "levels.json", [](Value& v) { v["levels"][5]["winCoins"] = -1; },
         "levels[5].winCoins", "must not be negative"},
        {"no reward chances", "levels.json",
         [](Value& v) { v["levels"][5]["rewardItems"] = Value::array(); }, "levels[5].rewardItems",
         "from 1 to 10 chances"},
        {"reward chances all zero", "levels.json",
         [](Value& v) {
             // Each chance is allowed by itself; it is the list as a whole that gives nothing to
             // draw from.
             v["levels"][5]["rewardItems"] = Value::array({0, 0});
         },
         "levels[5].rewardItems", "not all 0"},
        {"negative reward chance", "levels.json",
         [](Value& v) {
             // The sum is still a positive 50, so a test of the total would let it through; each
             // chance has to be checked too.
             v["levels"][5]["rewardItems"] = Value::array({75, -25});
         },
         "levels[5].rewardItems", "each from 0"},
        {"waves that take no time", "levels.json",
         [](Value& v) {
             // Both intervals are positive, so this is not the sign rule at work. The fault is
             // filed at the round, not at either interval.
             v["levels"][4]["intervalEachRound"] = 2;
             v["levels"][4]["intervalEachEnemy"] = 2;
         },
         "levels[4].roundDatas[0]", "would take no time"},
        {"combo tiers out of order", "game_config.json",
         [](Value& v) { v["comboTiers"][2]["clicksRequired"] = 40; },
         "comboTiers[2].clicksRequired", "rising clicksRequired"},
        {"falling experience curve", "game_config.json",
         [](Value& v) { v["factorGrowthExperience"] = 0.9; }, "factorGrowthExperience",
         "must be at least 1"},
        {"bad tier colour", "game_config.json",
         [](Value& v) { v["comboTiers"][0]["Color"] = "#GG0000"; }, "comboTiers[0].Color",
         "expected a colour"},
        {"colour channel above one", "game_config.json",
         [](Value& v) {
             // Only the second channel is out of range, so the path ends in [1], the index inside
             // the colour.
             v["comboTiers"][0]["Color"] = Value::array({1.0, 2.0, 0.0});
         },
         "comboTiers[0].Color[1]", "must lie in 0..1"},
        {"duplicate enemy id", "enemies.json",
         [](Value& v) { v["enemies"][1]["id"] = v["enemies"][0]["id"]; }, "enemies[1].id",
         "already used by enemies[0]"},
        {"damage range upside down", "enemies.json",
         [](Value& v) {
             // Both numbers would do as damage; only their order is wrong.
             v["enemies"][0]["stats"]["damage"] = {{"firstValue", 9}, {"secondValue", 3}};
         },
         "enemies[0].stats.damage", "firstValue 9 must not exceed secondValue 3"},
        {"enemy without a template", "enemies.json",
         [](Value& v) { v["enemies"][0].erase("enemyTemplate"); }, "enemies[0]",
         "missing member \"enemyTemplate\""},
        {"unknown enemy type", "enemies.json", [](Value& v) { v["enemies"][0]["enemyType"] = 42; },
         "enemies[0].enemyType", "unknown value 42"},
        {"duplicate weapon table", "weapons.json",
         [](Value& v) { v["upgrades"][1]["upgradeType"] = v["upgrades"][0]["upgradeType"]; },
         "upgrades[1].upgradeType", "already given by upgrades[0]"},
        {"weapon type without a table", "weapons.json", [](Value& v) { v["upgrades"].erase(1); },
         "upgrades", "no stage table for weapon type Staff_Fire"},
        {"table without stages", "weapons.json",
         [](Value& v) { v["upgrades"][0]["upgrades"] = Value::array(); }, "upgrades[0].upgrades",
         "at least one stage"},
        {"unknown table kind", "weapons.json",
         [](Value& v) { v["upgrades"][0]["kind"] = "RocketUpgrade"; }, "upgrades[0].kind",
         "unknown table kind \"RocketUpgrade\""},
        {"no bullets per shot", "weapons.json",
         [](Value& v) {
             // The range is in order, yet a shot would release nothing.
             v["upgrades"][3]["upgrades"][2]["bulletsPerShot"] = Value::array({0, 0});
         },
         "upgrades[3].upgrades[2].bulletsPerShot", "at least one bullet"},
        {"duplicate element", "elements.json",
         [](Value& v) { v["elementData"][2]["elementType"] = "Fire"; },
         "elementData[2].elementType", "Fire is already described by elementData[1]"},
        {"element left out", "elements.json", [](Value& v) { v["elementData"].erase(2); },
         "elementData", "no entry for element Ice"},
        {"enemy type without a look", "enemy_looks.json", [](Value& v) { v["looks"].erase(4); },
         "looks", "no look for enemy type BoomingZombie"},
        {"second look for a type", "enemy_looks.json",
         [](Value& v) { v["looks"][3]["enemyType"] = "NormalZombie"; }, "looks[3].enemyType",
         "NormalZombie already has its look at looks[0]"},
        {"unknown model", "enemy_looks.json", [](Value& v) { v["looks"][0]["shape"] = "Blob"; },
         "looks[0].shape", "unknown value \"Blob\""},
        {"look of no size", "enemy_looks.json", [](Value& v) { v["looks"][1]["size"] = 0; },
         "looks[1].size", "must lie in 0..5"},
        {"camera without a view", "scene.json", [](Value& v) { v["camera"]["fieldOfView"] = 0; },
         "camera.fieldOfView", "must be between 1 and 179 degrees"},
        {"misspelt layout member", "scene.json", [](Value& v) { v["lane"]["lenght"] = 30; },
         "lane.lenght", "unknown member"},
        {"stage naming no weapon", "weapons.json",
         [](Value& v) { v["upgrades"][0]["upgrades"][1]["weaponTemplate"] = "Cannon"; },
         "upgrades[0].upgrades[1].weaponTemplate", "no weapon \"Cannon\" in heroes.json"},
        {"stage naming no projectile", "weapons.json",
         [](Value& v) { v["upgrades"][4]["upgrades"][0]["bulletTemplate"] = "Rock"; },
         "upgrades[4].upgrades[0].bulletTemplate", "no projectile \"Rock\" in heroes.json"},
        {"table of another kind than its weapon reads", "weapons.json",
         [](Value& v) { v["upgrades"][4]["kind"] = "MinigunUpgrade"; },
         "upgrades[4].upgrades[0].weaponTemplate",
         "reads a ShotgunUpgrade table, not a MinigunUpgrade"},
        {"projectile its weapon cannot fire", "weapons.json",
         [](Value& v) { v["upgrades"][1]["upgrades"][0]["bulletTemplate"] = "Arrow"; },
         "upgrades[1].upgrades[0].bulletTemplate", "a StaffBehavior cannot fire"},
        {"hero of no model", "heroes.json",
         [](Value& v) { v["characters"][1]["modelTemplate"] = "Nobody"; },
         "characters[1].modelTemplate", "must name one of the models"},
        {"hero of an unknown weapon type", "heroes.json",
         [](Value& v) { v["characters"][0]["weaponType"] = "Cannon"; }, "characters[0].weaponType",
         "unknown value \"Cannon\""},
        {"hero type left out", "heroes.json", [](Value& v) { v["characters"].erase(6); },
         "characters", "no record for hero type LightningMaster"},
        {"second record of a hero type", "heroes.json",
         [](Value& v) { v["characters"][2]["type"] = "Mage"; }, "characters[2].type",
         "Mage already has its record at characters[1]"},
        {"line of fire through no layer", "heroes.json",
         [](Value& v) { v["weapons"][0]["targetLayers"][1] = "Sky"; }, "weapons[0].targetLayers[1]",
         "\"Sky\" is not a physics layer"},
        {"two models of one name", "heroes.json",
         [](Value& v) { v["models"][1]["name"] = "Warden"; }, "models[1].name",
         "already used by models[0]"},
        {"an ice variant of a bolt", "heroes.json",
         [](Value& v) { v["projectiles"][0]["isIce"] = true; }, "projectiles[0].isIce",
         "only a LavaBulletBehavior has an ice variant"},
        {"a skill type without a card colour", "skill_type_colors.json",
         [](Value& v) { v["colorMapping"].erase(3); }, "colorMapping",
         "no colour for skill type SpecialAbility"},
        {"two colours for one skill type", "skill_type_colors.json",
         [](Value& v) { v["colorMapping"][1]["type"] = "SpawnHero"; }, "colorMapping[1].type",
         "SpawnHero already has its colour in colorMapping[0]"},
        {"an unknown skill type", "skill_type_colors.json",
         [](Value& v) { v["colorMapping"][0]["type"] = "Teleport"; }, "colorMapping[0].type",
         "unknown value \"Teleport\""},
        {"an invisible card colour", "skill_type_colors.json",
         [](Value& v) { v["colorMapping"][2]["color"] = "#3E8ED000"; }, "colorMapping[2].color",
         "fully transparent"},
    };
    ExpectEachFault(cases);
    // After all the cases the copy must load without a fault again, which shows that every broken
    // file was put back. The second Load() runs only on failure, to print what it found.
    EXPECT_TRUE(Load().Ok()) << Load().ToString();
}

// Numbers that pass every rule of their kind but would hang the play, exhaust memory or overflow
// a conversion once a level runs.
TEST_F(ContentCopy, NumbersTooLargeToPlayAreRefusedAtLoad) {
    // Some values sit just past a limit: 60001 against 60000 ms, and 2147483648 hit points, one
    // more than a 32-bit int can hold and therefore written as a floating-point number. Others,
    // such as INT_MAX, lie far beyond.
    const BrokenCase cases[] = {
        {"huge wave", "levels.json",
         [](Value& v) { v["levels"][0]["roundDatas"][0]["enemiesAmount"] = 100000; },
         "levels[0].roundDatas[0].enemiesAmount", "must be at most 1000"},
        {"wave of the largest int", "levels.json",
         [](Value& v) { v["levels"][0]["roundDatas"][0]["enemiesAmount"] = INT_MAX; },
         "levels[0].roundDatas[0].enemiesAmount", "must be at most 1000"},
        {"round of too many enemies", "levels.json",
         [](Value& v) {
             Value& list = v["levels"][0]["roundDatas"].back()["enemyEntities"];
             // A copy and not a reference, because growing the list can move its elements.
             const Value first = list[0];
             // Ends with 1001 entries, one more than a round may have.
             while (list.size() <= 1000) {
                 list.push_back(first);
             }
         },
         "levels[0].roundDatas[3].enemyEntities", "more than the 1000"},
        {"endless level", "levels.json",
         [](Value& v) { v["levels"][1]["totalLevelTime"] = INT_MAX; }, "levels[1].totalLevelTime",
         "must be at most 3600000 ms"},
        {"long enemy delay", "levels.json",
         [](Value& v) { v["levels"][1]["intervalEachEnemy"] = 60001; },
         "levels[1].intervalEachEnemy", "must be at most 60000 ms"},
        {"long round delay", "levels.json",
         [](Value& v) { v["levels"][1]["intervalEachRound"] = INT_MAX; },
         "levels[1].intervalEachRound", "must be at most 600000 ms"},
        {"hit points past an int", "enemies.json",
         [](Value& v) { v["enemies"][0]["stats"]["hp"] = 2147483648.0; }, "enemies[0].stats.hp",
         "must be at most 1000000000"},
        {"damage range to the largest int", "enemies.json",
         [](Value& v) {
             // The range is in order and starts at an allowed 1, so only the upper bound can
             // refuse it.
             v["enemies"][0]["stats"]["damage"] = {{"firstValue", 1}, {"secondValue", INT_MAX}};
         },
         "enemies[0].stats.damage", "secondValue 2147483647 lies outside"},
        {"gold of the largest int", "enemies.json",
         [](Value& v) { v["enemies"][2]["stats"]["gold"] = INT_MAX; }, "enemies[2].stats.gold",
         "must be at most 1000000000"},
        {"room for every particle there is", "particles.json",
         [](Value& v) { v["particles"][0]["systems"][0]["maxParticles"] = INT_MAX; },
         "particles[0].systems[0].maxParticles", "must be at most 10000"},
        {"a volley without end", "weapons.json",
         [](Value& v) {
             // At least one bullet is given, which satisfies the lower rule; the fault has to come
             // from the upper one.
             v["upgrades"][3]["upgrades"][2]["bulletsPerShot"] = Value::array({1, 1000000});
         },
         "upgrades[3].upgrades[2].bulletsPerShot", "at most 100 bullets"},
    };
    ExpectEachFault(cases);
}

// A chapter's zombies are as strong as its factors say, whatever level the chapter puts them at:
// the loader divides the level's growth (+50 % of the base a level) out of health and damage.
TEST_F(ContentCopy, AChaptersZombiesHaveTheStrengthItsFactorsGive) {
    Change("levels.json", [](Value& v) {
        // Sets both factors, so the expected strength does not depend on how the shipped chapter
        // is tuned, and gives the first round a single known zombie for the look-up by index
        // below.
        v["levels"][2]["enemyHealth"] = 2;
        v["levels"][2]["enemyDamage"] = 0.5;
        v["levels"][2]["roundDatas"][0]["enemyEntities"] = Value::array({"normal_none"});
    });
    // The lines below read through content and its pointers, so a failed load has to end the test
    // here.
    ASSERT_TRUE(Load().Ok());
    const auto& record = *content->enemiesDatabase.FindById("normal_none");
    const auto& copy = *content->levelsDatabase.levels[2].roundDatas[0].enemyEntities[0];
    // Chapter index 2 spawns at level 3, where health and damage are doubled.
    const int level = 3;
    // A record of 100 hit points with the factor 2 should have 200 in play. The loader stores 200
    // / 2 = 100, and the growth at level 3, 1 + 2 x 0.5 = 2, brings it back to 200.
    EXPECT_EQ(Utils::CalculateEnemyStat(static_cast<int>(copy.stats.hp), level, 0.5),
              2 * static_cast<int>(record.stats.hp));
    // The stored damage is a whole number, so rounding comes before the growth: 10 x 0.5 / 2 = 2.5
    // is stored as 2 and gives 4 in play, not 5. Halves go to the even neighbour.
    EXPECT_EQ(Utils::CalculateEnemyStat(copy.stats.damage.secondValue, level, 0.5),
              static_cast<int>(std::nearbyint(record.stats.damage.secondValue * 0.5 / 2) * 2));
    EXPECT_EQ(copy.stats.gold, record.stats.gold) << "gold grows with the level alone";
    // Every round of the chapter shares one copy of a record.
    for (const auto& round : content->levelsDatabase.levels[2].roundDatas) {
        for (const auto& enemy : round.enemyEntities) {
            if (enemy->id == "normal_none") {
                // Compares addresses, not values: two equal copies would fail.
                EXPECT_EQ(enemy.get(), &copy);
            }
        }
    }
    // A zombie that hits keeps at least a point of base damage, however weak its chapter.
    Change("levels.json", [](Value& v) {
        // Index 19 spawns at level 20, where growth is 1 + 19 x 0.5 = 10.5. A damage of 10 would
        // come to 10 x 0.01 / 10.5, about 0.01, and round to 0 without the floor. This second
        // change of levels.json also drops the factors set for chapter 2 above.
        v["levels"][19]["enemyDamage"] = 0.01;
        v["levels"][19]["roundDatas"][0]["enemyEntities"] = Value::array({"hunting_none"});
    });
    ASSERT_TRUE(Load().Ok());
    // Both ends of the range are lifted to 1, so the weakest hit counts as well.
    EXPECT_EQ(content->levelsDatabase.levels[19].roundDatas[0].enemyEntities[0]->stats.damage,
              (Korvex::DuoInt{1, 1}));
}

// Breaks three separate chapters in one file, each by another rule, to show that the loader reads
// on after a fault.
TEST_F(ContentCopy, EveryFaultOfAFileIsListedNotOnlyTheFirst) {
    Change("levels.json", [](Value& v) {
        v["levels"][0]["totalLevelTime"] = -5;
        v["levels"][1]["roundDatas"][0]["enemyEntities"][0] = "ghost";
        v["levels"][2]["intervalEachEnemy"] = -1;
    });
    const ContentReport report = Load();
    // Exactly three, so no fault brings others after it; it also makes the indexing below valid.
    ASSERT_EQ(report.Faults().size(), 3u) << report.ToString();
    // The faults come in the order of the chapters in the file.
    EXPECT_EQ(report.Faults()[0].path, "levels[0].totalLevelTime");
    EXPECT_EQ(report.Faults()[1].path, "levels[1].roundDatas[0].enemyEntities[0]");
    EXPECT_EQ(report.Faults()[2].path, "levels[2].intervalEachEnemy");
}

TEST_F(ContentCopy, MissingFileIsOneFaultNamingIt) {
    fs::remove(dir / "levels.json");
    const ContentReport report = Load();
    ASSERT_EQ(report.Faults().size(), 1u) << report.ToString();
    EXPECT_EQ(report.Faults()[0].file, "levels.json");
    // There is no place inside a missing file to point to, so the path says that the file itself
    // is meant.
    EXPECT_EQ(report.Faults()[0].path, "(file)");
    EXPECT_NE(report.Faults()[0].message.find("file not found"), std::string::npos);
}

// The rounds name enemies by id, and without enemies.json none of those ids can be found. The
// single fault shows that the loader does not report each of them as unknown.
TEST_F(ContentCopy, MissingEnemiesDoNotFloodTheRoundsWithUnknownIds) {
    fs::remove(dir / "enemies.json");
    const ContentReport report = Load();
    ASSERT_EQ(report.Faults().size(), 1u) << report.ToString();
    EXPECT_EQ(report.Faults()[0].file, "enemies.json");
}

TEST_F(ContentCopy, ParseErrorNamesLineAndColumn) {
    Write("levels.json", "{\n  \"levels\": [\n    {,\n  ]\n}\n");
    const ContentReport report = Load();
    ASSERT_EQ(report.Faults().size(), 1u) << report.ToString();
    EXPECT_EQ(report.Faults()[0].file, "levels.json");
    // The third line has four spaces, the brace in column 5 and the stray comma in column 6.
    EXPECT_EQ(report.Faults()[0].path, "line 3, column 6");
    // Searching backwards from position 0 can match only at the very start, so this tests how the
    // message begins; the rest is the parser's own wording.
    EXPECT_EQ(report.Faults()[0].message.rfind("not valid JSON: ", 0), 0u)
        << report.Faults()[0].message;
}

TEST_F(ContentCopy, TextNestedTooDeepOrTooLargeIsAFaultNotACrash) {
    // The opening text takes 10 columns and its object is the first level. The next 255 brackets
    // reach depth 256 at column 265, so the bracket at column 266 is the first one too deep.
    Write("levels.json",
          R"({"levels":)" + std::string(5000, '[') + std::string(5000, ']') + R"(,"x":1})");
    ContentReport report = Load();
    ASSERT_EQ(report.Faults().size(), 1u) << report.ToString();
    EXPECT_EQ(report.Faults()[0].ToString(),
              "levels.json: line 1, column 266: not valid JSON: nested deeper than 256 arrays and "
              "objects");

    // Puts the first broken file back, so that the second load has only elements.json to complain
    // about.
    fs::copy(kShippedContent / "levels.json", dir / "levels.json",
             fs::copy_options::overwrite_existing);
    // 40 x 2^30 is the 42949672960 bytes named in the message. The 64-bit operand is needed, as
    // the shift would overflow a 32-bit int. The size has to be checked before reading, or the
    // test would try to hold 40 GB.
    fs::resize_file(dir / "elements.json", std::uintmax_t{40} << 30);  // sparse: no disk used
    report = Load();
    // Guards the index below. Only the first fault is compared.
    ASSERT_FALSE(report.Ok());
    EXPECT_EQ(report.Faults()[0].ToString(),
              "elements.json: (file): is 42949672960 bytes, more than the 64 MB read whole");
}

// An empty file is not taken for an empty object: "{}" would load with the defaults, as the test
// of missing tuning members shows.
TEST_F(ContentCopy, EmptyFileIsAParseError) {
    Write("game_config.json", "");
    const ContentReport report = Load();
    ASSERT_EQ(report.Faults().size(), 1u) << report.ToString();
    EXPECT_EQ(report.Faults()[0].file, "game_config.json");
    EXPECT_NE(report.Faults()[0].message.find("not valid JSON"), std::string::npos);
}

// The text is valid JSON, so parsing succeeds and it is the reader that refuses it. One fault at
// the root stands for everything missing below it.
TEST_F(ContentCopy, RootOfTheWrongTypeIsReportedAtTheRoot) {
    Write("weapons.json", "[]");
    const ContentReport report = Load();
    ASSERT_EQ(report.Faults().size(), 1u) << report.ToString();
    EXPECT_EQ(report.Faults()[0].ToString(),
              "weapons.json: (root): expected an object, found an array");
}

TEST_F(ContentCopy, MissingTuningMembersKeepTheirDefaults) {
    Write("game_config.json", "{}");
    ASSERT_TRUE(Load().Ok());
    // Compared with a freshly made GameConfig, so the defaults can be retuned without touching
    // this test.
    const Korvex::GameConfig defaults;
    EXPECT_EQ(content->gameConfig.baseExperience, defaults.baseExperience);
    EXPECT_EQ(content->gameConfig.guide, defaults.guide);
    // The combo tiers have defaults too: without the member, the list is filled and not empty.
    EXPECT_EQ(content->gameConfig.comboTiers.size(), 5u);
}

TEST_F(ContentCopy, EnumsReadByNameOrNumberAndColoursByHexOrChannels) {
    Change("game_config.json", [](Value& v) {
        // Eight hex digits carry the alpha last: 80 is 128 of 255, about one half.
        v["comboTiers"][0]["Color"] = "#FF000080";
        v["comboTiers"][1]["Color"] = Value::array({0.0, 0.5, 1.0});
    });
    // The round type as a number; 0 stands for Default. This is another file than the one changed
    // above, so both changes are in the copy when it is loaded.
    Change("levels.json", [](Value& v) { v["levels"][0]["roundDatas"][0]["type"] = 0; });
    ASSERT_TRUE(Load().Ok());
    EXPECT_EQ(content->gameConfig.comboTiers[0].Color,
              glm::vec4(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    // With three channels given, alpha is filled in as 1, fully opaque.
    EXPECT_EQ(content->gameConfig.comboTiers[1].Color, glm::vec4(0.0f, 0.5f, 1.0f, 1.0f));
    EXPECT_EQ(content->levelsDatabase.levels[0].roundDatas[0].type, LevelType::Default);
}

// Points the content folder somewhere else for one test and back afterwards.
struct ContentDirScope {
    // The old folder is read in the initialiser, before the body sets the new one; the other way
    // round it would be lost.
    explicit ContentDirScope(const fs::path& dir) : previous(Engine::DataPaths::ContentDir()) {
        Engine::DataPaths::SetContentDir(dir);
    }
    // Runs even when an assertion ends the test early. The current content is cleared as well,
    // because a load under this scope may have installed one that later tests must not see.
    ~ContentDirScope() {
        Engine::DataPaths::SetContentDir(previous);
        GameContent::SetCurrent(nullptr);
    }
    fs::path previous;
};

// Breaks two files at once, so the output has to gather faults across files and not stop at the
// first bad one.
TEST_F(ContentCopy, CheckPrintsEveryFaultOnItsOwnLine) {
    Change("levels.json", [](Value& v) { v["levels"][0]["totalLevelTime"] = 0; });
    Change("weapons.json", [](Value& v) { v["upgrades"][0]["upgrades"][0]["fireRate"] = 0; });
    ContentDirScope scope(dir.Path());
    std::ostringstream out;
    // Any code but 0 will do here; only the text is compared exactly.
    EXPECT_NE(Korvex::RunContentCheck(out), 0);
    // A line is the file, the path and the message joined by colons, with levels.json ahead of
    // weapons.json.
    EXPECT_EQ(out.str(),
              "levels.json: levels[0].totalLevelTime: must be positive, found 0\n"
              "weapons.json: upgrades[0].upgrades[0].fireRate: must be positive: a weapon with "
              "no rate fires once and never again, found 0\n");
}

TEST(ContentCheck, ShippedContentPassesWithOneLineCountingItsFiles) {
    ContentDirScope scope(kShippedContent);
    std::ostringstream out;
    EXPECT_EQ(Korvex::RunContentCheck(out), 0);
    Engine::ContentReport report;
    // Loads the folder a second time only to learn how many files there are, so a new content file
    // does not break the expected line.
    Korvex::ContentLoad load(kShippedContent, report);
    load.Run();
    // Without this, a check and a loader that both read nothing would still agree on their count.
    EXPECT_GT(load.LoadedCount(), 0u);
    EXPECT_EQ(out.str(), "content: " + std::to_string(load.LoadedCount()) + " files, no fault\n");
}

TEST(ContentCheck, AMissingContentFolderIsOneFaultNamingIt) {
    ContentDirScope scope("/no/such/content");
    std::ostringstream out;
    // The code for a missing folder is 2, and the folder is reported once instead of a "file not
    // found" for every file in it.
    EXPECT_EQ(Korvex::RunContentCheck(out), 2);
    EXPECT_EQ(out.str(),
              "/no/such/content: (folder): the content folder is not there (--content names "
              "another)\n");
}

TEST_F(ContentCopy, StartUpLoadInstallsContentOnlyWhenItHasNoFault) {
    ContentDirScope scope(dir.Path());
    // A chapter list without chapters is a fault, so the start-up load must report it and leave
    // the current content without any.
    Change("levels.json", [](Value& v) { v["levels"] = Value::array(); });
    const ContentReport broken = Korvex::LoadContentAtStartUp();
    EXPECT_FALSE(broken.Ok());
    EXPECT_TRUE(GameContent::Current().levelsDatabase.levels.empty());

    // Repairs the copy in place. The scope still points to it, so the same call now succeeds and
    // installs the content.
    fs::copy(kShippedContent / "levels.json", dir / "levels.json",
             fs::copy_options::overwrite_existing);
    const ContentReport good = Korvex::LoadContentAtStartUp();
    EXPECT_TRUE(good.Ok()) << good.ToString();
    EXPECT_GE(GameContent::Current().levelsDatabase.levels.size(), 5u);
    // A part shared out keeps the whole content alive after it is replaced.
    const auto upgrades = GameContent::Share(&GameContent::upgradesDatabase);
    // Lets go of the installed content while one part is still held. The read below works only
    // because the shared part owns the whole it belongs to.
    GameContent::SetCurrent(nullptr);
    EXPECT_EQ(upgrades->Upgrades().size(), 7u);
}

}  // namespace
