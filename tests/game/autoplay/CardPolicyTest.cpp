/*
 * Checks which card each autoplay policy picks from small made-up offers. The two fixed policies
 * run through a table of offers with and without a free hero slot, and the random one is compared
 * with a twin that has the same seed. A last test takes the policy names through Name and Parse
 * and back.
 */
#include "game/autoplay/CardPolicy.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using Lanehold::CardPolicy;
using Kind = Lanehold::CardPolicy::Kind;

// Only the type is set, so the choices expected below rest on the type alone.
SkillCardData Card(::SkillType type) {
    SkillCardData card;
    card.skillType = type;
    return card;
}

// An ordinary offer: one hero card, then passive ones; the hero card is not always first.
const std::vector<SkillCardData> kPassiveHeroPassive{
    Card(::SkillType::Resource), Card(::SkillType::SpawnHero), Card(::SkillType::Resource)};
const std::vector<SkillCardData> kUpgradeFirst{Card(::SkillType::UpgradeSkill),
                                               Card(::SkillType::SpecialAbility)};
const std::vector<SkillCardData> kHeroesOnly{Card(::SkillType::SpawnHero),
                                             Card(::SkillType::SpawnHero)};

TEST(CardPolicy, EachPolicyTakesTheCardItsNameSays) {
    struct Case {
        Kind kind;
        const std::vector<SkillCardData>* shown;
        bool slotFree;
        // An index into the offer, not a card type. In the mixed offer the summon sits at index 1,
        // so HeroesFirst gives 1 with a free slot and falls back to 0 without one.
        size_t expected;
    } cases[] = {
        {Kind::HeroesFirst, &kPassiveHeroPassive, true, 1},   // the summon
        {Kind::HeroesFirst, &kPassiveHeroPassive, false, 0},  // no slot: the first card
        {Kind::HeroesFirst, &kUpgradeFirst, true, 0},         // no summon offered: the first
        {Kind::SkillsFirst, &kPassiveHeroPassive, true, 0},
        {Kind::SkillsFirst, &kUpgradeFirst, true, 1},  // an upgrade is a hero card
        {Kind::SkillsFirst, &kHeroesOnly, true, 0},    // nothing else: the first
    };
    for (const Case& c : cases) {
        CardPolicy policy(c.kind);
        EXPECT_EQ(policy.Choose(*c.shown, c.slotFree), c.expected)
            << CardPolicy::Name(c.kind) << " of " << c.shown->size();
    }
}

TEST(CardPolicy, RandomTakesEveryCardInTimeAndFollowsItsSeed) {
    // Both start from seed 9 and must be asked equally often, once each per turn, to stay in step.
    CardPolicy a(Kind::Random, 9), b(Kind::Random, 9);
    std::set<size_t> taken;
    // With even draws from three cards, the chance that 60 of them miss some card is 3 * (2/3)^60,
    // less than one in a billion.
    for (int i = 0; i < 60; ++i) {
        const size_t pick = a.Choose(kPassiveHeroPassive, true);
        ASSERT_LT(pick, kPassiveHeroPassive.size());
        EXPECT_EQ(b.Choose(kPassiveHeroPassive, true), pick) << "same seed, same choices";
        taken.insert(pick);
    }
    EXPECT_EQ(taken.size(), 3u);
    // The 0 is no valid index here, so a caller has to test for an empty offer before using the
    // result.
    EXPECT_EQ(a.Choose({}, true), 0u) << "an empty offer";
}

TEST(CardPolicy, NamesReadBackAndOthersAreRefused) {
    for (Kind kind : {Kind::HeroesFirst, Kind::SkillsFirst, Kind::Random}) {
        EXPECT_EQ(CardPolicy::Parse(CardPolicy::Name(kind)), kind);
    }
    // Names have to match exactly: a part of a name, an empty one or one in different case gives
    // no policy.
    EXPECT_FALSE(CardPolicy::Parse("heroes"));
    EXPECT_FALSE(CardPolicy::Parse(""));
    EXPECT_FALSE(CardPolicy::Parse("Random"));
}

}  // namespace
