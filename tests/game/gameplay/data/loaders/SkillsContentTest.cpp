/*
 * Loads skills.json and checks two things: the shipped table reads without faults and holds the
 * expected heroes and stats, and a copy with one thing changed gives a fault at the right path. A
 * test hands the fixture's Load a lambda that edits the parsed JSON; Load writes the result to a
 * temporary folder, reads the shipped hero table, then reads the skills into the same content. The
 * faults stay in `report`, which the next Load replaces, so they are looked at in between. Indices
 * in the expected paths follow the order of the shipped table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "engine/io/ContentReport.h"
#include "engine/io/Json.h"
#include "engine/io/TempDirectory.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/data/loaders/ProgressionLoader.h"
#include "game/gameplay/data/loaders/SkillsLoader.h"
#include "game/gameplay/skills/PassiveSkillEffect.h"
#include "tests/game/gameplay/data/ShippedContent.h"

namespace Korvex {
namespace {

using Engine::ContentReport;
using Engine::Json::Value;
using Testing::kShippedContent;
using Testing::ReadShipped;

// Loads skills.json (shipped, or changed in a temporary copy) against the shipped hero table.
struct SkillsContent : ::testing::Test {
    // With no `change` the shipped text is loaded as it stands. Since the shipped file is read
    // anew on each call, changes made for one case do not carry over to the next.
    GameContent Load(const std::function<void(Value&)>& change = nullptr) {
        Value value = ReadShipped("skills.json");
        if (change) {
            change(value);
        }
        // The stream is a temporary that ends with this statement, so the file is flushed and
        // closed before the loader opens it. `trunc` drops the text an earlier call left under the
        // same name.
        std::ofstream(dir / "skills.json", std::ios::binary | std::ios::trunc) << value.dump(2);
        // Without a new report, a fault left by an earlier case could satisfy the search made for
        // a later one.
        report = ContentReport();
        GameContent content;
        {
            // Faults of the hero table go to a report of their own that ends with this block, so
            // `report` speaks of the skills alone.
            ContentReport progression;
            ContentLoad shipped(kShippedContent, progression);
            LoadProgressionContent(shipped, content);
        }
        // The skills are read into the `content` that already holds the hero table, so this has to
        // come after the block above.
        ContentLoad load(dir.Path(), report);
        LoadSkillsContent(load, content);
        return content;
    }
    // Every fault as "path: message".
    std::string Faults() const {
        std::string text;
        for (const auto& fault : report.Faults()) {
            text += fault.path + ": " + fault.message + "\n";
        }
        return text;
    }
    // Returns a reference into `root`, so what the caller assigns lands in the document that Load
    // writes out. An unknown id marks the test as failed but does not stop it; `root` is returned
    // only because a reference must refer to something.
    static Value& Skill(Value& root, const std::string& id) {
        for (Value& skill : root["skilldatabase"]) {
            if (skill["Id"] == id) {
                return skill;
            }
        }
        ADD_FAILURE() << "no skill " << id;
        return root;
    }

    Engine::Testing::TempDirectory dir;
    ContentReport report;
};

TEST_F(SkillsContent, TheShippedTableSummonsEveryHeroAndRaisesTheStatsThatMatter) {
    const GameContent content = Load();
    ASSERT_TRUE(report.Ok()) << report.ToString();
    const SkillDatabase& table = content.skillDatabase;
    std::set<HeroeType> heroes;
    std::set<StatType> stats;
    for (const SkillData& skill : table.skilldatabase) {
        // An ASSERT, because effects[0] is read below and an empty list has no such element.
        ASSERT_FALSE(skill.effects.empty()) << skill.Id;
        // A skill without a hero effect is taken to be a passive one.
        if (const HeroSummonSkillEffect* summon = skill.FirstHeroEffect()) {
            heroes.insert(summon->HeroeType());
            EXPECT_EQ(skill.skillType, ::SkillType::SpawnHero) << skill.Id;
            EXPECT_FALSE(summon->GetEffectValueString(1).empty()) << skill.Id;
        } else {
            // A cast to a reference throws std::bad_cast when the effect is of another type, so a
            // wrong effect fails the test instead of being read as a passive.
            const auto& passive = dynamic_cast<const PassiveSkillEffect&>(*skill.effects[0]);
            stats.insert(passive.statType);
            // Each level adds something, and the card says how much.
            for (int level = 1; level <= 5; ++level) {
                EXPECT_GT(passive.GetDeltaEffectValue(level), 0.0f) << skill.Id << " " << level;
                // A "{0}" still in the text would mean that the level's value was not filled in.
                EXPECT_EQ(passive.GetEffectValueString(level).find("{0}"), std::string::npos);
            }
        }
    }
    // The set counts distinct heroes, so two skills for the same one would leave it short. The one
    // type not expected is Main, which the loader refuses as a summoned hero.
    EXPECT_EQ(heroes.size(), static_cast<size_t>(HeroeTypeCount - 1));
    // These stats must be present; a further stat in the table does not fail the test.
    for (StatType stat :
         {StatType::AttackPower, StatType::ProjectileSpeed, StatType::SkillDuration,
          StatType::MaxHealth, StatType::HealthRegeneration, StatType::DamageReduction,
          StatType::ResourcePerTap, StatType::AutoClick, StatType::ResourceOnKill,
          StatType::ResourceMultiplier, StatType::ResourcePerSecond}) {
        EXPECT_TRUE(stats.contains(stat)) << ToString(stat);
    }
    // The archer, the mage and the ice mage from the first chapter: three heroes, so that the
    // level-ups to player levels 2 and 3 deal hero cards only and every player gets heroes.
    const auto* archer = table.GetSkill("hero_archer");
    // Stops here if the record is gone, as the next line reads through the pointer.
    ASSERT_NE(archer, nullptr);
    // -1 offers a skill from the first chapter on, while 0 offers it only from the second.
    EXPECT_EQ(archer->chapterIndexRepair, -1);
    EXPECT_EQ(table.GetSkill("hero_ice_mage")->chapterIndexRepair, -1);
    EXPECT_EQ(table.GetSkill("hero_ninja")->chapterIndexRepair, 1);
    const auto& tap = dynamic_cast<const PassiveSkillEffect&>(
        *table.GetSkill("skill_resource_per_tap")->effects[0]);
    EXPECT_EQ(tap.GetEffectValueString(1), "Tap experience +25%");
}

// One change per case, with the start of the fault it must give. The expected text carries the
// path, so a right message at the wrong place fails as well.
TEST_F(SkillsContent, BrokenRecordsAreReportedAtTheirPath) {
    struct Case {
        std::function<void(Value&)> change;
        std::string fault;  // "path: message" begins with this
    };
    // The return type is spelled out because a lambda would otherwise return a copy, and the edit
    // would be lost.
    const auto first = [](Value& root) -> Value& { return root["skilldatabase"][0]; };
    // skill_attack_power is record 6 of the shipped table, hence skilldatabase[6] in the paths
    // below. Moving records in the table means changing these indices too.
    const auto passive = [](Value& root) -> Value& {
        return Skill(root, "skill_attack_power")["effects"][0];
    };
    const Case cases[] = {
        {[&](Value& r) { first(r)["Id"] = ""; }, "skilldatabase[0].Id: must not be empty"},
        {[&](Value& r) { r["skilldatabase"][1]["Id"] = "hero_archer"; },
         "skilldatabase[1]: a second skill with Id \"hero_archer\""},
        {[&](Value& r) { first(r)["abilityType"] = "Active"; },
         "skilldatabase[0].abilityType: must be Passive or Hero"},
        {[&](Value& r) { first(r)["effects"] = Value::array(); },
         "skilldatabase[0].effects: a skill needs at least one effect"},
        {[&](Value& r) { first(r)["chapterIndexRepair"] = -2; },
         "skilldatabase[0].chapterIndexRepair: must be -1"},
        {[&](Value& r) { first(r)["effects"][0]["type"] = "Fireball"; },
         "skilldatabase[0].effects[0]: unknown effect type \"Fireball\""},
        {[&](Value& r) { first(r)["effects"][0]["heroeType"] = "Main"; },
         "skilldatabase[0].effects[0].heroeType: must be a hero that can be summoned"},
        {[&](Value& r) { first(r)["effects"][0]["heroeType"] = "Paladin"; },
         "skilldatabase[0].effects[0].heroeType: unknown value \"Paladin\""},
        {[&](Value& r) { first(r)["effects"][0]["heroDescriptions"].erase(4); },
         "skilldatabase[0].effects[0].heroDescriptions: needs one text for each of the 5 levels"},
        {[&](Value& r) { first(r)["effects"][0]["heroDescriptions"][1]["level"] = 3; },
         "skilldatabase[0].effects[0].heroDescriptions[1].level: must be 2"},
        {[&](Value& r) { passive(r)["statType"] = "Heal"; },
         "skilldatabase[6].effects[0].statType: must be a stat of the base"},
        {[&](Value& r) { passive(r)["description"] = "Attack up"; },
         "skilldatabase[6].effects[0].description: must hold {0}"},
        {[&](Value& r) { passive(r).erase("ScalingFunction"); },
         "skilldatabase[6].effects[0]: missing member \"ScalingFunction\""},
        {[&](Value& r) {
             // The outer array holds a single key, the pair [0, 0], one fewer than a curve needs.
             passive(r)["ScalingFunction"]["keys"] = Value::array({Value::array({0, 0})});
         },
         "skilldatabase[6].effects[0].ScalingFunction.keys: a curve needs at least two keys"},
        {[&](Value& r) { passive(r)["ScalingFunction"]["interpolation"] = "cubic"; },
         "skilldatabase[6].effects[0].ScalingFunction.interpolation: must be \"linear\" or"},
        {[&](Value& r) {
             // The record is well formed; only its level, 7, lies outside the levels 1 to 5.
             passive(r)["specialDescriptions"] =
                 Value::parse(R"([{"level": 7, "description": "x"}])");
         },
         "skilldatabase[6].effects[0].specialDescriptions[0].level: must be a skill level"},
        {[&](Value& r) { passive(r)["type"] = "HeroSummonSkillEffect"; },
         "skilldatabase[6].effects[0]: a Passive skill applies PassiveSkillEffects only"},
        {[&](Value& r) { passive(r)["valeu"] = 1; },
         "skilldatabase[6].effects[0].valeu: unknown member"},
        {[&](Value& r) { Skill(r, "hero_mage")["effects"][0]["heroeType"] = "Archer"; },
         "skilldatabase[1]: a second hero skill for Archer"},
    };
    for (const Case& c : cases) {
        Load(c.change);
        const std::string faults = Faults();
        // Looks for a part of the whole text, so an expected fault may stop before the end of its
        // message, and further faults from the same change do no harm.
        EXPECT_NE(faults.find(c.fault), std::string::npos) << "wanted: " << c.fault << "\nfound:\n"
                                                           << faults;
        for (const auto& fault : report.Faults()) {
            EXPECT_EQ(fault.file, "skills.json");
        }
    }
}

// The missing skill belongs to no record, so the fault is placed at the table itself, without an
// index.
TEST_F(SkillsContent, EveryHeroNeedsItsSkillAndItsRecord) {
    Load([](Value& root) {
        auto& list = root["skilldatabase"];
        list.erase(list.begin() + 3);  // the ninja
    });
    EXPECT_NE(Faults().find("skilldatabase: no hero skill summons Ninja"), std::string::npos)
        << Faults();
}

TEST_F(SkillsContent, TheFirstChapterMustOfferThreeCardsTwoOfThemPassive) {
    // The slip this guards against: passives authored "from chapter 0" are offered from the
    // second chapter only, so the first level-up would have two hero cards to show at most.
    Load([](Value& root) {
        // With the passives all moved to 0, only the three hero skills with -1 remain: 3 offered,
        // 0 passive.
        for (Value& skill : root["skilldatabase"]) {
            if (skill["abilityType"] == "Passive") {
                skill["chapterIndexRepair"] = 0;
            }
        }
    });
    EXPECT_NE(Faults().find("skilldatabase: the first chapter offers 3 skills (0 passive)"),
              std::string::npos)
        << Faults();
    Load([](Value& root) {
        int kept = 0;
        for (Value& skill : root["skilldatabase"]) {
            // The count goes up for passives only, since && skips it for heroes. The first passive
            // keeps its chapter and the later ones move to 0, which leaves 3 heroes + 1 passive =
            // 4 skills. That is enough cards but one passive too few, so the second condition is
            // tested by itself.
            if (skill["abilityType"] == "Passive" && ++kept > 1) {
                skill["chapterIndexRepair"] = 0;
            }
        }
    });
    EXPECT_NE(Faults().find("the first chapter offers 4 skills (1 passive)"), std::string::npos)
        << Faults();
}

// An array where an object belongs must end the reading with one fault at the root, not a further
// one for each thing that cannot be found in it.
TEST_F(SkillsContent, AFileThatIsNotATableIsOneFault) {
    Load([](Value& root) { root = Value::array(); });
    ASSERT_EQ(report.Faults().size(), 1u) << report.ToString();
    EXPECT_EQ(report.Faults()[0].path, "(root)");
}

}  // namespace
}  // namespace Korvex
