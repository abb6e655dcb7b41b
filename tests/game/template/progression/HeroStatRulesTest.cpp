/*
 * Checks the numbers and lists that the progression store derives from its tables: hero HP and
 * attack, talent sums, grade families, prices, colours and bonus texts. SetUp fills small tables
 * by hand and passes them to the store; the tests then put talents and worn items into hero
 * records and read the totals back. Worn items first add their flat value to the hero's base, and
 * the summed bonus percentage is taken of that total and rounded. Several tables repeat a key with
 * other values, so a lookup that did not stop at the first match would fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/template/progression/DataManager.h"
#include "game/template/progression/ProgressionTestSupport.h"

namespace {

using namespace ProgressionTesting;
using Engine::LogCapture;
using Engine::LogLevel;

// Keeps the order of the input, so comparing the result with a literal list checks the table order
// as well as the members.
std::vector<std::string> GradeIds(const std::vector<EquipmentInfData>& grades) {
    std::vector<std::string> ids;
    for (const auto& g : grades) {
        ids.push_back(g.ID);
    }
    return ids;
}

// Small tables: heroes with round numbers, talent rows 10/15/20, a "Helm" family with
// BonusMaxHP 5, 5, 10 over Common, Rate, Epic, and two 50 % families.
class HeroStatRulesTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        ProgressionTables tables;
        tables.herosInfoData = std::make_shared<HerosInfoConfig>();
        // Id "0" appears twice. The first row has to win: with the last one the main hero would
        // have 1 HP instead of 100.
        tables.herosInfoData->Data = {{"0", "Main", 100, 10, 0},
                                      {"45", "f45", 45, 45, 0},
                                      {"47", "f47", 47, 47, 0},
                                      {"0", "A later row of the same Id", 1, 1, 0}};
        tables.talentsInfoData = std::make_shared<TalentsInfoConfig>();
        tables.talentsInfoData->Data = {{1, 50, 10, 1, 3}, {2, 60, 15, 2, 4}, {3, 70, 20, 3, 5}};
        tables.equipmentInfoData = std::make_shared<EquipmentInfoConfig>();
        auto& grades = tables.equipmentInfoData->Data;
        // Blade stands between the Helm grades, so a family lookup has to filter by family and
        // cannot take neighbouring rows.
        grades.push_back(Grade("140007", "Helm", TypeRarity::Common, 10, 1));
        grades.push_back(Grade("100001", "Blade", TypeRarity::Common, 0, 4));
        grades.push_back(Grade("140107", "Helm", TypeRarity::Rate, 12, 1));
        grades.push_back(Grade("140207", "Helm", TypeRarity::Epic, 14, 1));
        grades.push_back(Grade("120005", "Half", TypeRarity::Common));
        grades.push_back(Grade("150011", "Other half", TypeRarity::Common));
        // These indexes follow the push order above: 0, 2 and 3 are the Helm grades, 4 and 5 the
        // two 50 % families. A row inserted in between would move the bonuses to other grades.
        grades[0].BonusMaxHP = 5;
        grades[2].BonusMaxHP = 5;
        grades[3].BonusMaxHP = 10;
        grades[0].BonusDamage = 20;
        // A bonus outside the Helm family. If it leaked into a hat's sum, the hat would give 70 %
        // attack instead of 20 %.
        grades[1].BonusDamage = 50;
        grades[4].BonusMaxHP = 50;
        grades[4].BonusDamage = 50;
        grades[5].BonusMaxHP = 50;
        grades[5].BonusDamage = 50;
        tables.upgradeCostInfoConfigData = std::make_shared<UpgradeCostInfoConfig>();
        // Level 2 is listed twice, as 20 and later as 99, for the first-match test.
        tables.upgradeCostInfoConfigData->Data = {{1, 5}, {2, 20}, {3, 35}, {2, 99}};
        tables.rankUpBonusInfoConfigData = std::make_shared<RankUpBonusInfoConfig>();
        tables.rankUpBonusInfoConfigData->Data = {{TypeRarity::Rate, 15, 1, 1, 2, 8},
                                                  {TypeRarity::Rate, 99, 0, 0, 0, 0}};
        tables.rarityTypeColorsData = std::make_shared<RarityTypeColors>();
        tables.rarityTypeColorsData->colorMapping = {{TypeRarity::Rate, {0.2f, 0.8f, 0.2f, 1.0f}},
                                                     {TypeRarity::Rate, {1, 1, 1, 1}}};
        store.SetTables(tables);
    }

    // Dereferences the lookup without a check, so the id must be one of the grades pushed in
    // SetUp.
    const EquipmentInfData& G(const char* id) { return *store.GetEquipmentInfo(id); }
    // Creates the hero record when there is none, and replaces whatever the slot held, so a second
    // call for the same slot swaps the item.
    void Wear(const std::string& hero, const char* slot, EquipmentItemRef item) {
        store.GetOrAddHeroRecord(hero)->Equipment[slot] = std::move(item);
    }

    // The test framework builds a new fixture for each test, so records written by one test are
    // not seen by the next.
    DataManager store;
};

TEST_F(HeroStatRulesTest, AHeroWithoutARecordHasItsRowValuesOnly) {
    EXPECT_EQ(store.GetHeroHP("0"), 100);
    EXPECT_EQ(store.GetHeroAttack("0"), 10);
    // With neither a row nor a record the result is 0, not an error.
    EXPECT_EQ(store.GetHeroHP("no such hero"), 0);
    EXPECT_EQ(store.GetInfoDataHero("0")->Name, "Main");
}

TEST_F(HeroStatRulesTest, TalentsAndFlatValuesAddUp) {
    auto record = store.GetOrAddHeroRecord("0");
    // HP talent level 2 gives 10 + 15 = 25, attack talent level 3 gives 1 + 2 + 3 = 6. The write
    // goes through the returned pointer and reaches the store without a separate set call.
    record->Talents = {2, 3, 0};
    EXPECT_EQ(store.GetHeroHP("0"), 100 + 25);
    EXPECT_EQ(store.GetHeroAttack("0"), 10 + 6);
    // A hero without a row still gets its talents and items.
    store.GetOrAddHeroRecord("9")->Talents = {1, 0, 0};
    EXPECT_EQ(store.GetHeroHP("9"), 10);
}

TEST_F(HeroStatRulesTest, WorkedValuesRoundHalvesToEven) {
    // One item of a 50 % grade: f 45 gives 22.5 -> 22, f 47 gives 23.5 -> 24.
    Wear("45", "Necklace", Item("120005"));
    Wear("47", "Necklace", Item("120005"));
    // The two heroes tell the rounding modes apart: rounding halves up would give 23 for hero 45,
    // and cutting off the fraction would give 23 for hero 47.
    EXPECT_EQ(store.GetHeroHP("45"), 45 + 22);
    EXPECT_EQ(store.GetHeroHP("47"), 47 + 24);
    EXPECT_EQ(store.GetHeroAttack("45"), 45 + 22);
    EXPECT_EQ(store.GetHeroAttack("47"), 47 + 24);
}

TEST_F(HeroStatRulesTest, PercentagesOfSeveralItemsDoNotCompound) {
    store.GetOrAddHeroRecord("0");
    Wear("0", "Necklace", Item("120005"));
    Wear("0", "Gloves", Item("150011"));
    // Both 50 % bonuses are taken of the same 100, giving 100 + 50 + 50. Applied one after the
    // other they would give 225.
    EXPECT_EQ(store.GetHeroHP("0"), 200);
}

TEST_F(HeroStatRulesTest, AnItemAddsTheBonusOfItsGradeAndEveryLowerGradeOfItsFamily) {
    // f = 100 + 12 (the item's HP); Rate uses s = 5 + 5 = 10 -> 11.2 -> 11.
    Wear("0", "Hat", Item("140107", 0, 12, 0, TypeRarity::Rate));
    EXPECT_EQ(store.GetHeroHP("0"), 112 + 11);
    // Epic: s = 5 + 5 + 10 = 20 of f = 114 -> 22.8 -> 23.
    Wear("0", "Hat", Item("140207", 0, 14, 0, TypeRarity::Epic));
    EXPECT_EQ(store.GetHeroHP("0"), 114 + 23);
    // Attack reads BonusDamage: 20 % of 10 (the Common grade's) = 2.
    EXPECT_EQ(store.GetHeroAttack("0"), 10 + 2);
}

TEST_F(HeroStatRulesTest, EmptySlotsWarnOnEachPassAndAnItemWithoutAGradeKeepsItsFlatValue) {
    Wear("0", "Hat", nullptr);
    Wear("0", "Ring", Item(""));
    Wear("0", "Shirt", Item("139999", 0, 30, 0));  // no grade
    LogCapture log;
    EXPECT_EQ(store.GetHeroHP("0"), 130);
    // A single GetHeroHP call must log the warning twice, once for each of its passes over the
    // equipment. A null item and an item with an empty ID are treated alike.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Equipment item is null or has an empty ID! Key: Hat"),
              2u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Equipment item is null or has an empty ID! Key: Ring"),
              2u);
}

TEST_F(HeroStatRulesTest, TalentBonusIsTheSumOfTheRowsUpToTheLevel) {
    EXPECT_EQ(store.GetTalentBonus(0, "HP"), 0);
    EXPECT_EQ(store.GetTalentBonus(1, "HP"), 10);
    EXPECT_EQ(store.GetTalentBonus(2, "HP"), 25);
    // A level beyond the last row adds every row there is: 10 + 15 + 20 = 45.
    EXPECT_EQ(store.GetTalentBonus(9, "HP"), 45);
    EXPECT_EQ(store.GetTalentBonus(3, "Attack"), 6);
    EXPECT_EQ(store.GetTalentBonus(2, "Defense"), 7);
    // An unknown stat name gives 0, and the names are case-sensitive, so "hp" counts as unknown.
    EXPECT_EQ(store.GetTalentBonus(3, "Speed"), 0);
    EXPECT_EQ(store.GetTalentBonus(3, "hp"), 0);
    DataManager noTalents;
    EXPECT_EQ(noTalents.GetTalentBonus(3, "HP"), 0);
}

TEST_F(HeroStatRulesTest, FamiliesSplitIntoUnlockedAndLockedGradesInTableOrder) {
    EXPECT_EQ(GradeIds(store.GetRelatedEquipmentInfDataList(G("140107"))),
              (std::vector<std::string>{"140007", "140107", "140207"}));
    // The grade asked about counts as unlocked itself; only the higher grades of its family are
    // locked.
    EXPECT_EQ(GradeIds(store.GetActiveEquipmentInfData(G("140107"))),
              (std::vector<std::string>{"140007", "140107"}));
    const auto [active, locked] = store.GetActiveAndLockedEquipmentInfData(G("140007"));
    EXPECT_EQ(GradeIds(active), (std::vector<std::string>{"140007"}));
    EXPECT_EQ(GradeIds(locked), (std::vector<std::string>{"140107", "140207"}));
    EXPECT_TRUE(store.GetActiveAndLockedEquipmentInfData(G("140207")).second.empty());
}

TEST_F(HeroStatRulesTest, PricesAndRankUpRowsTakeTheFirstMatch) {
    // The argument is the current level and the price is read from the row one above it: 1 finds
    // the level 2 row with 20, 0 finds level 1 with 5, and 5 finds no row and gives 0.
    EXPECT_EQ(store.GetPriceInfo(1), 20);
    EXPECT_EQ(store.GetPriceInfo(0), 5);
    EXPECT_EQ(store.GetPriceInfo(5), 0);
    ASSERT_NE(store.GetRankUpBonusInfoData(TypeRarity::Rate), nullptr);
    EXPECT_EQ(store.GetRankUpBonusInfoData(TypeRarity::Rate)->UpgradeLvMax, 15);
    EXPECT_EQ(store.GetRankUpBonusInfoData(TypeRarity::Epic), nullptr);
}

TEST_F(HeroStatRulesTest, ColoursStarsAndBonusTexts) {
    EXPECT_EQ(store.GetColor(TypeRarity::Rate), glm::vec4(0.2f, 0.8f, 0.2f, 1.0f));
    // A rarity without a mapping gives all zeros, alpha included.
    EXPECT_EQ(store.GetColor(TypeRarity::Immortal), glm::vec4(0.0f));
    EXPECT_EQ(store.RarityTypeColorsData()->GetColor(TypeRarity::Rate),
              store.GetColor(TypeRarity::Rate));

    const std::pair<TypeRarity, int> stars[] = {
        {TypeRarity::Common, 0},     {TypeRarity::Rate, 0},       {TypeRarity::Epic, 0},
        {TypeRarity::Epic1, 1},      {TypeRarity::Epic2, 2},      {TypeRarity::Legenrary, 0},
        {TypeRarity::Legenrary1, 1}, {TypeRarity::Legenrary2, 2}, {TypeRarity::Immortal, 0},
        {TypeRarity::Immortal1, 1},  {TypeRarity::Immortal2, 2}};
    for (const auto& [rarity, count] : stars) {
        EXPECT_EQ(DataManager::GetStar(rarity), count) << static_cast<int>(rarity);
    }

    // The texts keep the {0} placeholder; the percentage is not filled in here.
    EXPECT_EQ(DataManager::GetInfoBonusEqupment(TypeBonus::BonusDamage), "Damage +{0}%");
    EXPECT_EQ(DataManager::GetInfoBonusEqupment(TypeBonus::BonusResourceGenerate),
              "Resource Gain Per Tap +{0}%");
    EXPECT_EQ(DataManager::GetInfoBonusEqupment(TypeBonus::BonusReduceDmgFromMob),
              "Reduce Damage from Mob +{0}%");
    EXPECT_EQ(DataManager::GetInfoBonusEqupment(TypeBonus::BonusMaxHP), "Max HP +{0}%");
    EXPECT_EQ(DataManager::GetInfoBonusEqupment(static_cast<TypeBonus>(11)), "");
}

}  // namespace
