// What the player buys between levels shows in the next level: the shop's stat levels, every
// bonus kind of a worn item, and the Defense talent.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Prefs.h"
#include "game/gameplay/characters/CombatFixture.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/level_system/ActiveRoom.h"
#include "game/template/progression/DataManager.h"

namespace {

using CombatTesting::CombatFixture;
using CombatTesting::HeroeType;
using Korvex::PlayerController;
using Korvex::PlayerStatsManager;
using Korvex::Combat::BaseEnemyBehavior;
using Korvex::Combat::CharacterBehaviour;
using Korvex::LevelSystem::ActiveRoom;
using TemplateSystems::DataManager;
using TemplateSystems::EquipmentInfData;
using TemplateSystems::TypeBonus;
using UISystems::TYPELEVEL;

// The grade every test item is made of: a Common SubWeapon of its own family.
constexpr const char* kTestGrade = "100099";

// Swaps in a known shop and offers static helpers to dress a hero, spawn a zombie and measure a
// hit. The tests keep one order: stored shop levels and TestGrade() first, then BuildIdle(), then
// Wear(), and last MainHero(), which starts the level, so that everything bought is in place when
// the stats are worked out.
class PurchasesFixture : public CombatFixture {
  public:
    // Works on its own copy of the shipped content, so replacing the buttons leaves the shared
    // shipped object as it was for other tests.
    PurchasesFixture() {
        // A shop of known amounts, whatever the shipped ones are.
        auto content = std::make_shared<Korvex::GameContent>(CombatTesting::Shipped());
        // The last number of a row is the gain per level: in points for LEVELHp (3 levels give
        // 75), in percent for the other three (3 levels of LEVELDmg give 18 %).
        content->shopContent.statButtons = {{TYPELEVEL::LEVELEnergy, 120.0f, 10.0f},
                                            {TYPELEVEL::LEVELHp, 150.0f, 25.0f},
                                            {TYPELEVEL::LEVELDmg, 150.0f, 6.0f},
                                            {TYPELEVEL::LEVELIncome, 200.0f, 10.0f}};
        Korvex::GameContent::SetCurrent(content);
    }
    // The current content is global, so it is cleared here; otherwise this shop would reach the
    // tests that run afterwards.
    ~PurchasesFixture() override { Korvex::GameContent::SetCurrent(nullptr); }

    // Adds the test grade to the equipment table with the given bonuses (in percent).
    void TestGrade(const std::vector<std::pair<TypeBonus, float>>& bonuses) {
        // The table is copied before it is changed, and the fixture's pointer moved to the copy,
        // so whoever else holds the old table does not see the test grade.
        progressionTables->equipmentInfoData =
            std::make_shared<TemplateSystems::EquipmentInfoConfig>(
                *progressionTables->equipmentInfoData);
        EquipmentInfData grade;
        grade.ID = kTestGrade;
        grade.Name = "Test Charm";
        // Kinds that are not listed keep the default of a new EquipmentInfData, so a case tests
        // just the bonuses it names.
        for (const auto& [kind, value] : bonuses) {
            SetBonus(grade, kind, value);
        }
        progressionTables->equipmentInfoData->Data.push_back(grade);
    }
    // Writes one bonus through a table of field pointers, with the enumerator's own value as the
    // index.
    static void SetBonus(EquipmentInfData& grade, TypeBonus kind, float value) {
        // The list has to keep the order of TypeBonus: an enumerator added or moved there needs
        // the same change here, or a value lands in another field.
        float* fields[] = {&grade.BonusDamage,         &grade.BonusAtkRate,
                           &grade.BonusAtkRange,       &grade.BonusCritChance,
                           &grade.BonusCritDamage,     &grade.BonusResourceGenerate,
                           &grade.BonusBulletSpd,      &grade.BonusReduceDmgFromMob,
                           &grade.BonusReduceCooldown, &grade.BonusGoldFromBattle,
                           &grade.BonusMaxHP};
        *fields[static_cast<int>(kind)] = value;
    }
    // The test item worn by hero `heroId` in its SubWeapon slot.
    static void Wear(const std::string& heroId) {
        DataManager& store = *DataManager::Instance();
        // The item carries only the ID of its grade; the bonuses are found through the table that
        // TestGrade() extended. Whatever was in the slot before is replaced, and a hero without a
        // record gets one.
        store.GetOrAddHeroRecord(heroId)->Equipment["SubWeapon"] =
            std::make_shared<TemplateSystems::EquipmentItemData>(
                TemplateSystems::EquipmentItemData{kTestGrade, 0, 0, 0, {}});
    }
    static PlayerStatsManager& Stats() { return *PlayerController::StatsManager(); }
    // The first stage of the shipped table, which is what a hero fights with before any upgrade.
    // Expected values are derived from it, so retuning the weapons does not break these tests.
    static const Korvex::Upgrades::BaseWeaponUpgradeStage& Stage(const CharacterBehaviour& hero) {
        return *CombatTesting::ShippedTable(hero.Data.weaponType)->GetCurrentStage(0);
    }
    // A kill worth `gold` at the level's enemy level.
    static BaseEnemyBehavior& GoldZombie(int gold) {
        auto record = LevelTesting::Record(CombatTesting::EnemyType::NormalZombie, 100, gold);
        // Without speed the zombie stays where it was spawned while the check reads it.
        record->stats.moveSpeed = 0.0f;
        return *ActiveRoom::SpawnEnemy(record, CombatTesting::EnemyType::NormalZombie, true, 0.0f);
    }
    // The health a hit of `amount` takes off the base.
    static float HitTakes(float amount) {
        // The difference is the full cost of the hit only while the base has that much health. The
        // largest hit asked for here is 100, against a base of 100 plus the main hero's hit
        // points. With 20 % protection a hit of 10 gives 8.
        const float before = Stats().CurrentHealth();
        Stats().TakeDamage(amount);
        return before - Stats().CurrentHealth();
    }
    // The main hero's shipped attack and hit points, before anything bought.
    static int BaseAttack() { return DataManager::Instance()->GetInfoDataHero("0")->Damage; }
    static int BaseHitPoints() { return DataManager::Instance()->GetInfoDataHero("0")->HP; }
};

// --- the shop's stat levels ------------------------------------------------------------------

struct ShopCase {
    // Its name, through ToString, is also the key under which the bought level is stored and the
    // name of the test.
    TYPELEVEL type;
    // With three levels bought, what the level shows.
    std::function<void(CharacterBehaviour& main)> check;
};

// Named from the fields: gtest would otherwise print the raw bytes, pointers included.
void PrintTo(const ShopCase& c, std::ostream* os) {
    *os << ToString(c.type);
}

// The checks are plain lambdas outside the class, so the fixture's helpers they call have to be
// public and static.
class ShopLevelInPlay : public PurchasesFixture, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(ShopLevelInPlay, ThreeLevelsBoughtActInTheNextLevel) {
    // The level is stored before the scene is built and the hero started, so the start of the
    // level finds it.
    Engine::Prefs::SetInt(std::string(ToString(GetParam().type)), 3);
    BuildIdle();
    GetParam().check(MainHero());
}

INSTANTIATE_TEST_SUITE_P(
    EachStat, ShopLevelInPlay,
    ::testing::Values(
        ShopCase{TYPELEVEL::LEVELHp,
                 [](CharacterBehaviour&) {
                     // 25 base health a level, with the authored 100 and the main hero's.
                     EXPECT_EQ(PurchasesFixture::Stats().maxHealth,
                               100.0f + PurchasesFixture::BaseHitPoints() + 75.0f);
                     // The bought health is there to be spent from the start: the base begins full
                     // at the raised maximum, not at the old one.
                     EXPECT_EQ(PurchasesFixture::Stats().CurrentHealth(),
                               PurchasesFixture::Stats().maxHealth);
                 }},
        ShopCase{TYPELEVEL::LEVELDmg,
                 [](CharacterBehaviour& main) {
                     // The levels add up and do not compound: 3 x 6 % gives 1.18, where 1.06 three
                     // times over would give about 1.19.
                     EXPECT_FLOAT_EQ(main.GunBehaviour()->GetDamage(),
                                     static_cast<float>(PurchasesFixture::BaseAttack()) * 1.18f);
                 }},
        ShopCase{TYPELEVEL::LEVELIncome,
                 [](CharacterBehaviour&) {
                     // Compared with the zombie's own Gold() and not with the 100 passed in, so
                     // the check holds whatever the enemy level makes of that number.
                     const BaseEnemyBehavior& zombie = PurchasesFixture::GoldZombie(100);
                     // 3 x 10 % gives the factor 1.3, and the result is rounded to the nearest
                     // whole coin: 100 gold would become 130.
                     EXPECT_EQ(ActiveRoom::GoldOf(zombie),
                               static_cast<int>(std::nearbyint(zombie.Gold() * 1.3f)));
                     // Guards the line above: with very little gold, rounding could swallow the
                     // bonus (1 x 1.3 rounds back to 1) and the equality would hold without any
                     // gain.
                     EXPECT_GT(ActiveRoom::GoldOf(zombie), zombie.Gold());
                 }},
        ShopCase{TYPELEVEL::LEVELEnergy,
                 [](CharacterBehaviour&) {
                     // 3 x 10 % on a starting factor of 1.
                     EXPECT_FLOAT_EQ(PurchasesFixture::Stats().increaseResourcePerTap, 1.3f);
                 }}),
    [](const auto& info) { return std::string(ToString(info.param.type)); });

// The baseline for the shop cases: every factor is exactly 1, so what those cases measure comes
// from the bought levels.
TEST_F(PurchasesFixture, NoLevelBoughtLeavesTheStatsAsAuthored) {
    BuildIdle();
    CharacterBehaviour& main = MainHero();
    // Compared exactly, since sums of small whole numbers have no rounding error in a float.
    EXPECT_EQ(Stats().maxHealth, 100.0f + BaseHitPoints());
    EXPECT_FLOAT_EQ(Stats().attackPower, 1.0f);
    EXPECT_FLOAT_EQ(Stats().goldGain, 1.0f);
    EXPECT_FLOAT_EQ(Stats().increaseResourcePerTap, 1.0f);
    EXPECT_FLOAT_EQ(main.GunBehaviour()->GetDamage(), static_cast<float>(BaseAttack()));
}

// Starts the level twice in a row. Two levels of 25 must add 50 once; a bonus piled on at each
// start would show 100.
TEST_F(PurchasesFixture, ALevelCountsOnceEveryLevelNotOncePerStart) {
    Engine::Prefs::SetInt("LEVELHp", 2);
    BuildIdle();
    MainHero();
    MainHero();
    EXPECT_EQ(Stats().maxHealth, 100.0f + BaseHitPoints() + 50.0f);
}

// --- every bonus kind of a worn item ---------------------------------------------------------

struct BonusCase {
    // Becomes part of the test's name, where gtest accepts only letters, digits and underscores.
    const char* name;
    // A list, because some kinds show only together with another: critical damage needs a certain
    // critical hit to be measured.
    std::vector<std::pair<TypeBonus, float>> bonuses;
    std::function<void(CharacterBehaviour& main)> check;
};

void PrintTo(const BonusCase& c, std::ostream* os) {
    *os << c.name;
}

class ItemBonusInPlay : public PurchasesFixture, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(ItemBonusInPlay, TheWornItemActsOnItsHeroOrTheBase) {
    // The grade has to be in the table before the item naming it is worn, and the item worn before
    // MainHero() starts the level.
    TestGrade(GetParam().bonuses);
    BuildIdle();
    Wear("0");
    GetParam().check(MainHero());
}

using F = PurchasesFixture;

INSTANTIATE_TEST_SUITE_P(
    EachKind, ItemBonusInPlay,
    ::testing::Values(
        BonusCase{"Damage",
                  {{TypeBonus::BonusDamage, 20}},
                  [](CharacterBehaviour& main) {
                      // The bonus is rounded to whole points before it is added: an attack of 12
                      // gains 2.4, counted as 2, and becomes 14.
                      EXPECT_EQ(main.GunBehaviour()->BaseDamage(),
                                F::BaseAttack() + std::lround(F::BaseAttack() * 0.2));
                  }},
        BonusCase{"AttackRate",
                  {{TypeBonus::BonusAtkRate, 20}},
                  [](CharacterBehaviour& main) {
                      // A higher rate divides the delay: 20 % more shots gives 1 / 1.2, about 0.83
                      // of the old delay. ReduceCooldown below takes the 20 % off the delay itself
                      // and leaves 0.8.
                      EXPECT_FLOAT_EQ(main.GunBehaviour()->AttackDelay(),
                                      1.0f / (F::Stage(main).fireRate * 1.2f));
                  }},
        BonusCase{"AttackRange",
                  {{TypeBonus::BonusAtkRange, 20}},
                  [](CharacterBehaviour& main) {
                      EXPECT_FLOAT_EQ(main.GetEnemyDetector()->DetectorRadius(),
                                      F::Stage(main).rangeRadius * 1.2f);
                  }},
        BonusCase{"CritChance",
                  {{TypeBonus::BonusCritChance, 100}},
                  [](CharacterBehaviour& main) {
                      // Every shot critical, at the configuration's factor of 1.5.
                      EXPECT_FLOAT_EQ(main.GunBehaviour()->GetDamage(), F::BaseAttack() * 1.5f);
                  }},
        BonusCase{"CritDamage",
                  {{TypeBonus::BonusCritChance, 100}, {TypeBonus::BonusCritDamage, 20}},
                  [](CharacterBehaviour& main) {
                      // The bonus adds to the critical factor, 1.5 + 0.2 = 1.7; multiplying would
                      // give 1.8. The chance of 100 % takes the luck out of the result.
                      EXPECT_FLOAT_EQ(main.GunBehaviour()->GetDamage(), F::BaseAttack() * 1.7f);
                  }},
        BonusCase{
            "ResourceGenerate",
            {{TypeBonus::BonusResourceGenerate, 20}},
            [](CharacterBehaviour&) { EXPECT_FLOAT_EQ(F::Stats().increaseResourcePerTap, 1.2f); }},
        BonusCase{"BulletSpeed",
                  {{TypeBonus::BonusBulletSpd, 20}},
                  [](CharacterBehaviour& main) {
                      // The speed is a range, and both of its ends have to be scaled.
                      EXPECT_FLOAT_EQ(main.GunBehaviour()->BulletSpeed().firstValue,
                                      F::Stage(main).bulletSpeed.firstValue * 1.2f);
                      EXPECT_FLOAT_EQ(main.GunBehaviour()->BulletSpeed().secondValue,
                                      F::Stage(main).bulletSpeed.secondValue * 1.2f);
                  }},
        BonusCase{"ReduceDamageFromMob",
                  {{TypeBonus::BonusReduceDmgFromMob, 20}},
                  [](CharacterBehaviour&) { EXPECT_FLOAT_EQ(F::HitTakes(10.0f), 8.0f); }},
        BonusCase{"ReduceCooldown",
                  {{TypeBonus::BonusReduceCooldown, 20}},
                  [](CharacterBehaviour& main) {
                      EXPECT_FLOAT_EQ(main.GunBehaviour()->AttackDelay(),
                                      0.8f / F::Stage(main).fireRate);
                  }},
        BonusCase{"GoldFromBattle",
                  {{TypeBonus::BonusGoldFromBattle, 20}},
                  [](CharacterBehaviour&) {
                      const BaseEnemyBehavior& zombie = F::GoldZombie(100);
                      EXPECT_EQ(ActiveRoom::GoldOf(zombie),
                                static_cast<int>(std::nearbyint(zombie.Gold() * 1.2f)));
                  }},
        BonusCase{"MaxHP",
                  {{TypeBonus::BonusMaxHP, 20}},
                  [](CharacterBehaviour&) {
                      // Only the main hero's hit points grow, not the authored 100: with 50 hit
                      // points the total is 100 + 50 + 10 = 160, not 180.
                      EXPECT_EQ(
                          F::Stats().maxHealth,
                          100.0f + F::BaseHitPoints() + std::nearbyint(F::BaseHitPoints() * 0.2f));
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses one bonus of each reach: range belongs to the wearer's own detector, while gold gain is a
// stat shared by the whole base. The first must never touch the main hero, the second must come
// and go with the Archer.
TEST_F(PurchasesFixture, ItemsActForTheHeroWearingThemAndOnlyWhileItStands) {
    TestGrade({{TypeBonus::BonusAtkRange, 50}, {TypeBonus::BonusGoldFromBattle, 50}});
    BuildIdle();
    Wear("2");  // the Archer's record
    CharacterBehaviour& main = MainHero();
    EXPECT_FLOAT_EQ(main.GetEnemyDetector()->DetectorRadius(), Stage(main).rangeRadius);
    EXPECT_FLOAT_EQ(Stats().goldGain, 1.0f) << "the Archer is not summoned yet";
    CharacterBehaviour& archer = Summon(HeroeType::Archer);
    EXPECT_FLOAT_EQ(archer.GetEnemyDetector()->DetectorRadius(), Stage(archer).rangeRadius * 1.5f);
    // Read again after the summoning, since that is the moment when the Archer's range could have
    // spread to the others.
    EXPECT_FLOAT_EQ(main.GetEnemyDetector()->DetectorRadius(), Stage(main).rangeRadius);
    EXPECT_FLOAT_EQ(Stats().goldGain, 1.5f);
    // The next level starts without the Archer, and without what it gave.
    MainHero();
    EXPECT_FLOAT_EQ(Stats().goldGain, 1.0f);
}

// An upgrade moves the weapon to the figures of its next stage, so the item's bonus has to be
// applied again on top of them.
TEST_F(PurchasesFixture, AHeroUpgradedKeepsWhatItsItemsGiveItsWeapon) {
    TestGrade({{TypeBonus::BonusAtkRate, 50}});
    BuildIdle();
    Wear("0");
    CharacterBehaviour& main = MainHero();
    player->UpgradeCharacter(HeroeType::Main);
    // Index 1 is the second stage, the one after the stage Stage() reads.
    const auto* stage = CombatTesting::ShippedTable(main.Data.weaponType)->GetCurrentStage(1);
    EXPECT_FLOAT_EQ(main.GunBehaviour()->AttackDelay(), 1.0f / (stage->fireRate * 1.5f));
}

// --- the Defense talent ----------------------------------------------------------------------

TEST_F(PurchasesFixture, TheDefenseTalentTakesItsShareOffEveryHitOnTheBase) {
    BuildIdle();
    DataManager& store = *DataManager::Instance();
    store.GetOrAddHeroRecord("0")->Talents.LevelDefense = 3;
    const int32_t defense = store.GetTalentBonus(3, "Defense");
    // A talent bonus of 0 would let the last check pass without any protection at work.
    ASSERT_GT(defense, 0);
    MainHero();
    // On a hit of 100 the talent's percentage equals the points it takes off.
    EXPECT_FLOAT_EQ(HitTakes(100.0f), 100.0f - static_cast<float>(defense));
}

TEST_F(PurchasesFixture, ProtectionFromItemsAndTalentsStopsAtTheConfiguredCap) {
    // The item's 90 % is above the cap by itself, and the talent levels come on top.
    TestGrade({{TypeBonus::BonusReduceDmgFromMob, 90}});
    BuildIdle();
    Wear("0");
    DataManager::Instance()->GetOrAddHeroRecord("0")->Talents.LevelDefense = 5;
    MainHero();
    // The shipped cap of three quarters: a hit never heals the base.
    EXPECT_FLOAT_EQ(Stats().damageReduction, 0.75f);
    // 100 x (1 - 0.75) = 25 still gets through.
    EXPECT_FLOAT_EQ(HitTakes(100.0f), 25.0f);
}

}  // namespace
