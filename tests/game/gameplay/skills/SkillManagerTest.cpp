/*
 * Runs a SkillManager in a small world against a fake base, and checks what learning a skill
 * changes, which skills are offered and what a card shows. Each test first calls Manager with its
 * skills; LearnSkill then takes ids, and the results are read from the learned list and from the
 * base's stats, placed heroes and upgrades. Offers are random, so those tests repeat the draw and
 * check what must hold for each one. A test that needs a row of another size makes its own
 * FakeBase before calling Manager, and the manager then works with that one.
 */
#include "game/gameplay/skills/SkillManager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "tests/game/gameplay/skills/SkillTestSupport.h"

namespace Korvex {
namespace {

using Testing::FakeBase;
using Testing::HeroSkill;
using Testing::Levels;
using Testing::PassiveSkill;
using Testing::Table;

struct SkillManagerTest : ::testing::Test {
    // The offers are drawn at random; a fixed seed makes a failure repeat on the next run.
    SkillManagerTest() { Engine::Random::Seed(5); }

    // Puts the table in place and then initialises the manager with it. It can be called again on
    // the same manager, as the test of player levels two and three does for each case.
    SkillManager& Manager(std::vector<SkillData> skills) {
        manager.database = Table(std::move(skills));
        manager.Initialize();
        return manager;
    }
    // The ids of one offer.
    std::vector<std::string> Offer(int num = 3) const {
        std::vector<std::string> ids;
        for (const SkillData* skill : manager.GetRandomSkills(num)) {
            ids.push_back(skill->Id);
        }
        return ids;
    }
    void ReachLevel(int level) {
        while (base.stats.Level() < level) {
            base.stats.AddExperience(base.stats.GetExperienceRequiredForNextLevel());
        }
    }

    // Members are built in this order and destroyed in reverse, so the base exists before the
    // manager is added and outlives the world that owns it. The 4 counts the places in the row,
    // the main hero's included.
    FakeBase base{4};
    Engine::World world;
    SkillManager& manager = world.CreateObject("Skills").AddComponent<SkillManager>();
};

// The ids are "passive0", "passive1" and so on. Tests tell these skills by that prefix, and one
// reads the last character as the number, which works for up to ten of them.
std::vector<SkillData> Passives(int count) {
    std::vector<SkillData> skills;
    for (int i = 0; i < count; ++i) {
        skills.push_back(PassiveSkill("passive" + std::to_string(i), StatType::GoldGain, 0.1f));
    }
    return skills;
}

TEST_F(SkillManagerTest, EachLevelAddsTheCurvesDifferenceSoTheStatHoldsTheLevelsValue) {
    // A curve that is not a straight line: 0, 1, 1.5, 3 at levels 0..3.
    Manager({PassiveSkill("aim", StatType::AttackPower, 0.2f,
                          Levels({{0, 0}, {1, 1}, {2, 1.5f}, {3, 3}}))});
    const float start = base.stats.attackPower;
    // The value per level times the curve: 0.2 × 1, 0.2 × 1.5 and 0.2 × 3, each measured from the
    // stat before any learning. Adding the full value at each level would give 0.5 after the
    // second.
    const float expected[] = {0.2f, 0.3f, 0.6f};
    for (int level = 1; level <= 3; ++level) {
        manager.LearnSkill("aim");
        EXPECT_EQ(manager.GetSkills().front().level, level);
        EXPECT_NEAR(base.stats.attackPower - start, expected[level - 1], 1e-5f) << level;
    }
    // The third learn added exactly the value at 3 less the value at 2.
    const auto* effect = dynamic_cast<const PassiveSkillEffect*>(
        manager.Database()->skilldatabase[0].effects[0].get());
    // 0.6 at level 3 less 0.3 at level 2. Level 0 has no level below it and adds nothing.
    EXPECT_FLOAT_EQ(effect->GetDeltaEffectValue(3), 0.3f);
    EXPECT_FLOAT_EQ(effect->GetDeltaEffectValue(0), 0.0f);
    EXPECT_EQ(manager.GetSkills().size(), 1u);
}

// Both values are exact in binary, so the products are true halves. The first tells this rounding
// from rounding halves up, which would give 0.13; the second tells it from truncation, which would
// give 0.37.
TEST_F(SkillManagerTest, EffectValuesAreRoundedToTwoDecimalsHalvesToEven) {
    // 0.125 × 100 = 12.5 → 12; 0.375 × 100 = 37.5 → 38.
    EXPECT_FLOAT_EQ(dynamic_cast<const PassiveSkillEffect&>(
                        *PassiveSkill("a", StatType::GoldGain, 0.125f).effects[0])
                        .GetEffectValue(1),
                    0.12f);
    EXPECT_FLOAT_EQ(dynamic_cast<const PassiveSkillEffect&>(
                        *PassiveSkill("b", StatType::GoldGain, 0.375f).effects[0])
                        .GetEffectValue(1),
                    0.38f);
}

TEST_F(SkillManagerTest, AutoClickLevelsOfHalfATapAddUp) {
    Manager({PassiveSkill("auto", StatType::AutoClick, 0.5f)});
    manager.LearnSkill("auto");
    // The stat is a whole number, so the running total of 0.5 shows as 0, then 1.0 as 1 and 2.0 as
    // 2. Dropping the fraction at each learn would leave it at 0 for good.
    EXPECT_EQ(base.stats.autoClick, 0);
    manager.LearnSkill("auto");
    EXPECT_EQ(base.stats.autoClick, 1);
    manager.LearnSkill("auto");
    manager.LearnSkill("auto");
    EXPECT_EQ(base.stats.autoClick, 2);
}

TEST_F(SkillManagerTest, AHeroSkillSummonsFirstAndUpgradesAfter) {
    Manager({HeroSkill("archer", HeroeType::Archer)});
    manager.LearnSkill("archer");
    // The main hero is in the list from the start, before any skill is learned.
    EXPECT_EQ(base.placed, (std::vector{HeroeType::Main, HeroeType::Archer}));
    EXPECT_EQ(base.upgrades[HeroeType::Archer], 0);
    manager.LearnSkill("archer");
    manager.LearnSkill("archer");
    EXPECT_EQ(base.placed.size(), 2u);
    // Three learns make level 3 but only two upgrades, because the first one placed the hero.
    EXPECT_EQ(base.upgrades[HeroeType::Archer], 2);
    EXPECT_EQ(manager.GetSkills().front().level, 3);
    // An unknown id does nothing.
    manager.LearnSkill("nobody");
    EXPECT_EQ(manager.GetSkills().size(), 1u);
}

TEST_F(SkillManagerTest, AHeroThatCannotBePlacedLeavesItsSkillLearnedWithAWarning) {
    FakeBase full(2);  // the main hero and one more
    Manager({HeroSkill("archer", HeroeType::Archer), HeroSkill("mage", HeroeType::Mage),
             HeroSkill("ninja", HeroeType::Ninja)});
    // The ninja fails for want of a record while there is still room; the mage has a record but
    // finds the row full.
    full.records.erase(HeroeType::Ninja);
    Engine::LogCapture log;
    manager.LearnSkill("ninja");  // no record
    manager.LearnSkill("archer");
    manager.LearnSkill("mage");  // the row is full now
    EXPECT_EQ(full.placed, (std::vector{HeroeType::Main, HeroeType::Archer}));
    ASSERT_EQ(manager.GetSkills().size(), 3u);
    for (const SkillSpec& learned : manager.GetSkills()) {
        // The level counts even for the two heroes that were never placed.
        EXPECT_EQ(learned.level, 1) << learned.skillData->Id;
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "ninja"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "mage"));
    // With the row full only the hero that stands in it is offered again.
    for (int i = 0; i < 20; ++i) {
        // One card, not three: the offer is left short when nothing else may be shown.
        EXPECT_EQ(Offer(), (std::vector<std::string>{"archer"}));
    }
}

TEST_F(SkillManagerTest, AnOrdinaryOfferIsOneHeroCardThenPassiveCards) {
    std::vector<SkillData> skills = Passives(4);
    skills.push_back(HeroSkill("archer", HeroeType::Archer));
    skills.push_back(HeroSkill("mage", HeroeType::Mage));
    Manager(std::move(skills));
    for (int i = 0; i < 30; ++i) {
        const std::vector<std::string> offer = Offer();
        ASSERT_EQ(offer.size(), 3u);
        EXPECT_TRUE(offer[0] == "archer" || offer[0] == "mage") << offer[0];
        // Searching backwards from position 0 can only match at the start, so this tests for the
        // prefix.
        EXPECT_EQ(offer[1].rfind("passive", 0), 0u);
        EXPECT_EQ(offer[2].rfind("passive", 0), 0u);
        EXPECT_NE(offer[1], offer[2]);
    }
    EXPECT_TRUE(manager.GetRandomSkills(0).empty());
}

TEST_F(SkillManagerTest, PlayerLevelsTwoAndThreeOfferHeroesOnlyWhenThreeAreAvailable) {
    struct Case {
        int heroes;
        int level;
        int heroCards;
    };
    // Three or four heroes at level 2 or 3 fill the offer with heroes. Two heroes are too few, and
    // levels 1 and 4 lie outside the range, so those cases fall back to the ordinary single hero
    // card.
    const Case cases[] = {{3, 2, 3}, {3, 3, 3}, {4, 2, 3}, {2, 2, 1}, {3, 1, 1}, {3, 4, 1}};
    const HeroeType types[] = {HeroeType::Archer, HeroeType::Mage, HeroeType::IceMage,
                               HeroeType::Ninja};
    for (const Case& c : cases) {
        // Six places leave room for every hero of the largest case, so a full row never limits the
        // offer. A new base also starts each case from its own player level.
        FakeBase fresh(6);
        std::vector<SkillData> skills = Passives(4);
        for (int h = 0; h < c.heroes; ++h) {
            skills.push_back(HeroSkill("hero" + std::to_string(h), types[h]));
        }
        Manager(std::move(skills));
        // The requirement is asked for again at each level, since it is the amount for the next
        // one only.
        while (fresh.stats.Level() < c.level) {
            fresh.stats.AddExperience(fresh.stats.GetExperienceRequiredForNextLevel());
        }
        const std::vector<std::string> offer = Offer();
        ASSERT_EQ(offer.size(), 3u) << c.heroes << " heroes at level " << c.level;
        const auto heroCards = std::count_if(offer.begin(), offer.end(), [](const std::string& id) {
            return id.rfind("hero", 0) == 0;
        });
        EXPECT_EQ(heroCards, c.heroCards) << c.heroes << " heroes at level " << c.level;
        // A set drops repeats, so a size of 3 means that no card came twice.
        EXPECT_EQ(std::set<std::string>(offer.begin(), offer.end()).size(), 3u);
    }
}

TEST_F(SkillManagerTest, SixLearnedPassivesNarrowThePassiveOfferToThem) {
    Manager(Passives(9));
    for (int i = 0; i < 6; ++i) {
        manager.LearnSkill("passive" + std::to_string(i));
    }
    for (int i = 0; i < 30; ++i) {
        for (const std::string& id : Offer()) {
            // Passives 0 to 5 are learned out of nine, so an id ending in 6, 7 or 8 would be one
            // the player does not own.
            EXPECT_LT(id.back(), '6') << id;
        }
    }
}

TEST_F(SkillManagerTest, ASkillAtTheTopLevelOrPastItIsNotOfferedAgain) {
    Manager({PassiveSkill("a", StatType::GoldGain, 0.1f)});
    // Four learns stop one short of the top level, 5, so the skill is still offered; the next one
    // takes it off the list.
    for (int i = 0; i < 4; ++i) {
        manager.LearnSkill("a");
    }
    EXPECT_EQ(Offer(), (std::vector<std::string>{"a"}));
    manager.LearnSkill("a");
    EXPECT_TRUE(Offer().empty());
    // Learned past the top (the card screen may still show it): still not offered.
    manager.LearnSkill("a");
    // The level is not held at 5, so the check for the top level has to accept a higher number as
    // well.
    EXPECT_EQ(manager.GetSkills().front().level, 6);
    EXPECT_TRUE(manager.GetSkills().front().IsMaxLevel());
    EXPECT_TRUE(Offer().empty());
}

TEST_F(SkillManagerTest, ACardShowsTheLevelsOwnedAndTheTextOfTheNext) {
    Manager({PassiveSkill("aim", StatType::AttackPower, 0.15f, Levels({{0, 0}, {5, 5}}),
                          "Attack +{0}", true),
             HeroSkill("archer", HeroeType::Archer)});
    const SkillData& aim = manager.Database()->skilldatabase[0];
    // With no level owned the card describes level 1: 0.15 shown as a percentage.
    EXPECT_EQ(manager.ToCard(aim).description, "Attack +15%");
    EXPECT_EQ(manager.ToCard(aim).starCount, 0);
    manager.LearnSkill("aim");
    manager.LearnSkill("aim");
    const SkillCardData card = manager.ToCard(aim);
    EXPECT_EQ(card.cardId, "aim");
    EXPECT_EQ(card.starCount, 2);
    // Two levels are owned, so the text is that of level 3. The curve is given only at 0 and 5,
    // and the line between them yields 3 there: 0.15 × 3 = 0.45.
    EXPECT_EQ(card.description, "Attack +45%");
    EXPECT_EQ(card.elementType, ElementType::None);
    EXPECT_EQ(card.requiredLevel, 0);

    // Changed after the manager was initialised: the card shows the hero's record as it stands
    // when the card is made.
    base.records[HeroeType::Archer].element = ElementType::Wind;
    const SkillCardData hero = manager.ToCard(manager.Database()->skilldatabase[1]);
    EXPECT_EQ(hero.skillType, ::SkillType::SpawnHero);
    EXPECT_EQ(hero.elementType, ElementType::Wind);
    EXPECT_EQ(hero.description, "archer level 1");
}

TEST_F(SkillManagerTest, APassiveTextPrefersTheSpecialTextOfItsLevel) {
    SkillData skill = PassiveSkill("tap", StatType::ResourcePerTap, 0.25f);
    // The test adds the special text to a copy of the effect and puts that copy in the skill.
    auto effect = std::make_shared<PassiveSkillEffect>(
        dynamic_cast<const PassiveSkillEffect&>(*skill.effects[0]));
    effect->specialDescriptions.push_back({3, "Triple tap"});
    skill.effects[0] = effect;
    EXPECT_EQ(effect->GetEffectValueString(2), "+0.5");
    // Level 3 would otherwise show a number, as level 2 does with 0.25 × 2; the special text takes
    // its place.
    EXPECT_EQ(effect->GetEffectValueString(3), "Triple tap");
}

TEST_F(SkillManagerTest, ASkillWithoutEffectsOrHeroRecordGivesAPlainCardAndAWarning) {
    SkillData empty = HeroSkill("empty", HeroeType::Ninja);
    empty.effects.clear();
    Manager({empty, HeroSkill("ice", HeroeType::IceMage, 0)});
    base.records.erase(HeroeType::IceMage);
    Engine::LogCapture log;
    const SkillCardData card = manager.ToCard(manager.Database()->skilldatabase[0]);
    EXPECT_EQ(card.description, "");
    EXPECT_EQ(card.elementType, ElementType::None);
    // The warning names the skill when its effects are missing, and the hero type when the record
    // is.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "empty"));
    const SkillCardData ice = manager.ToCard(manager.Database()->skilldatabase[1]);
    EXPECT_EQ(ice.elementType, ElementType::None);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "IceMage"));
    // Nor does the table name a hero for them.
    EXPECT_EQ(manager.Database()->GetHeroesUnlockedAtChapter(-1), "");
    // The ice skill belongs to chapter 0, yet without its hero's record the chapter yields no id.
    // With the record present the same skill does yield one, as the next test shows.
    EXPECT_EQ(manager.Database()->GetHeroesUnlockedAtChapter(0), "");
    EXPECT_TRUE(manager.Database()->GetUnlockedHeroIds(5).empty());
    // Learning it changes nothing and does not fail.
    manager.LearnSkill("empty");
    // Only the main hero stands in the row.
    EXPECT_EQ(base.placed.size(), 1u);
}

TEST_F(SkillManagerTest, TheTableFindsSkillsAndTheHeroesOfAChapter) {
    Manager({PassiveSkill("a", StatType::GoldGain, 0.1f), HeroSkill("archer", HeroeType::Archer),
             HeroSkill("ice", HeroeType::IceMage, 0), HeroSkill("ninja", HeroeType::Ninja, 1)});
    const SkillDatabase& table = *manager.Database();
    EXPECT_EQ(table.GetSkillCount(), 4);
    EXPECT_EQ(table.GetSkill("ice"), &table.skilldatabase[2]);
    EXPECT_EQ(table.GetSkill("none"), nullptr);
    Engine::LogCapture log;
    // With four skills the last index is 3, so 4 is the first one past the end.
    EXPECT_EQ(table.GetSkill(4), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Skill index 4 is out of range!"));
    EXPECT_EQ(table.GetHeroesUnlockedAtChapter(0), std::to_string(int(HeroeType::IceMage)));
    // The ids are the hero types' numbers as text. Chapter 1 includes the hero of chapter 0; the
    // archer, given no chapter here, is not listed.
    EXPECT_EQ(table.GetUnlockedHeroIds(1), (std::vector<std::string>{"2", "5"}));
}

TEST_F(SkillManagerTest, TheLearnedListIsSplitByKindAndForgottenAtReload) {
    Manager({PassiveSkill("a", StatType::GoldGain, 0.1f), HeroSkill("archer", HeroeType::Archer),
             PassiveSkill("b", StatType::GoldGain, 0.1f)});
    manager.LearnSkill("b");
    manager.LearnSkill("archer");
    manager.LearnSkill("a");
    const auto passive = manager.GetListSkillWithType(AbilityType::Passive);
    ASSERT_EQ(passive.size(), 2u);
    // The order is that of learning, not that of the table, where "a" comes first.
    EXPECT_EQ(passive[0]->skillData->Id, "b");
    EXPECT_EQ(passive[1]->skillData->Id, "a");
    EXPECT_EQ(manager.GetListSkillWithType(AbilityType::Hero).size(), 1u);
    manager.Reload();
    EXPECT_TRUE(manager.GetSkills().empty());
}

}  // namespace
}  // namespace Korvex
