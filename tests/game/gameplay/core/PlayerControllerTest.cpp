/*
 * Tests how PlayerController places heroes in slots, feeds their hit points and attack into the
 * stats and the weapons, and shows health on the bar. Tables are changed through HeroInfo or
 * DropHeroInfo before the base is built, because the heroes take their numbers from them. Calls
 * that set the player up again may replace the stats manager, so tests fetch it after such a call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/characters/CombatFixture.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/weapon_system/gun/BaseGunBehavior.h"

namespace {

using CombatTesting::CombatFixture;
using CombatTesting::HeroeType;
using Korvex::PlayerController;

class PlayerControllerTest : public CombatFixture {
  protected:
    // The hero info row of `id` in a copy of the shipped tables, for a test to change.
    TemplateSystems::HerosInfoData* HeroInfo(const std::string& id) {
        // Replaces the table with a copy, so the shipped one stays as it was. Each call makes a
        // new copy: finish with the returned row before calling again. An unknown id gives null.
        progressionTables->herosInfoData =
            std::make_shared<TemplateSystems::HerosInfoConfig>(*progressionTables->herosInfoData);
        for (auto& row : progressionTables->herosInfoData->Data) {
            if (row.Id == id) {
                return &row;
            }
        }
        return nullptr;
    }
    void DropHeroInfo(const std::string& id) {
        // Called only for the copy it makes; the erase below then works on that copy.
        HeroInfo(id);
        std::erase_if(progressionTables->herosInfoData->Data,
                      [&](const auto& row) { return row.Id == id; });
    }
    std::string Text() const { return player->healthText->Text(); }
    float Bar() const { return player->healthBar->Value(); }
    // Needs a built player. The bar is attached by hand, so a Reload has to follow before it shows
    // the current values.
    void GiveTheBaseAHealthBar() {
        Engine::Ui::Canvas& canvas = Engine::Ui::CreateCanvas(world, "Canvas");
        auto& back = Engine::Ui::Create<Engine::Ui::Image>("Bar", canvas);
        auto& fill = Engine::Ui::Create<Engine::Ui::Image>("Fill", back);
        auto& slider = back.Object().AddComponent<Engine::Ui::Slider>();
        slider.SetFillRect(fill.Rect());
        player->healthBar = &slider;
        player->healthText = &Engine::Ui::Create<Engine::Ui::Label>("Text", canvas);
    }
};

TEST_F(PlayerControllerTest, HeroesFillTheSlotsInOrderOnePerTypeAndNoMoreThanTheSlots) {
    BuildIdle();
    MainHero();
    Summon(HeroeType::Archer);
    Engine::LogCapture log;
    // The refused second archer must not use up a slot: the mage summoned next still lands in the
    // third.
    player->SpawnCharacter(HeroeType::Archer);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Character of type Archer already exists"));
    Summon(HeroeType::Mage);
    ASSERT_EQ(player->Characters().size(), 3u);
    EXPECT_TRUE(player->IsFullHeroes());
    const HeroeType types[] = {HeroeType::Main, HeroeType::Archer, HeroeType::Mage};
    for (size_t i = 0; i < 3; ++i) {
        const auto& hero = player->Characters()[i];
        EXPECT_EQ(hero->CharacterType(), types[i]);
        EXPECT_EQ(hero->GetTransform().Position(), player->slots[i]->GetTransform().Position());
        EXPECT_EQ(hero->Object().Name(), "[CHARACTER_" + std::string(ToString(types[i])) + "]");
    }
    // With all three slots taken, the spawn is logged as an error and leaves the list alone.
    player->SpawnCharacter(HeroeType::Ninja);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "Cannot spawn more characters: all slots are full"));
    EXPECT_FALSE(player->HasCharacter(HeroeType::Ninja));
    EXPECT_EQ(player->Characters().size(), 3u);
}

TEST_F(PlayerControllerTest, EachHeroAddsItsHitPointsToTheBaseAndTheBarShowsWholeNumbers) {
    HeroInfo("0")->HP = 50;
    BuildIdle();
    GiveTheBaseAHealthBar();
    player->Reload();
    // Fetched after Reload, so the checks read the manager now in use.
    Korvex::PlayerStatsManager& stats = *PlayerController::StatsManager();
    EXPECT_EQ(stats.maxHealth, 150.0f) << "100 authored, 50 of the main hero";
    EXPECT_EQ(stats.CurrentHealth(), 150.0f);
    EXPECT_EQ(Text(), "150/150");
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    // The label cuts the fraction, 99.9 to 99, so it never shows more health than there is; the
    // bar keeps the exact share.
    stats.SetCurrentHealth(99.9f);
    EXPECT_EQ(Text(), "99/150");
    EXPECT_NEAR(Bar(), 99.9f / 150.0f, 1e-6f);
    // The hero's attack goes to its weapon.
    const int attack = TemplateSystems::DataManager::Instance()->GetHeroAttack("0");
    EXPECT_EQ(player->Characters().front()->GunBehaviour()->BaseDamage(), attack);
}

// With the hero's row dropped nothing is added to the maximum of 0. Dividing 0 by 0 would give
// NaN, which equals nothing and would fail the check on the bar.
TEST_F(PlayerControllerTest, ABaseWithoutHealthShowsAnEmptyBarNotADivisionByZero) {
    DropHeroInfo("0");
    BuildIdle();
    GiveTheBaseAHealthBar();
    PlayerController::StatsManager()->statsData.initialMaxHealth = 0.0f;
    player->Reload();
    EXPECT_EQ(Text(), "0/0");
    EXPECT_EQ(Bar(), 0.0f);
}

TEST_F(PlayerControllerTest, AHeroTheStoreKnowsNothingOfStandsWithNoStatsAppliedAtAll) {
    DropHeroInfo("0");
    BuildIdle();
    Engine::LogCapture log;
    // A missing row costs one warning and no error; the hero still stands, with a weapon whose
    // base damage is 0.
    Korvex::Combat::CharacterBehaviour* hero = &MainHero();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "No hero info found for id 0"), 1u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(PlayerController::StatsManager()->maxHealth, 100.0f) << "no hit points added";
    EXPECT_EQ(hero->GunBehaviour()->BaseDamage(), 0);
}

TEST_F(PlayerControllerTest, ASecondInitialiseListensToTheStatsOnceAndTheOldStatsNotAtAll) {
    BuildIdle();
    Korvex::PlayerStatsManager* first = PlayerController::StatsManager();
    player->Initialise();
    Korvex::PlayerStatsManager* second = PlayerController::StatsManager();
    ASSERT_NE(second, nullptr);
    int raised = 0;
    // Attached after the second Initialise. If the controller were subscribed twice to the new
    // manager, one change would be passed on twice.
    player->OnStatsChanged.Add([&] { ++raised; });
    second->AddMaxHealth(10.0f);
    EXPECT_EQ(raised, 1);
    EXPECT_NE(first, second);
}

TEST_F(PlayerControllerTest, UpgradingMovesTheHerosWeaponOneStageOrWarnsWithoutTheHero) {
    BuildIdle();
    MainHero();
    Engine::LogCapture log;
    // Upgrading a hero who is not there only warns. The listener is added afterwards and must see
    // the one successful upgrade, with the same hero.
    player->UpgradeCharacter(HeroeType::Mage);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             "Cannot upgrade character of type Mage: not found"));
    std::vector<Korvex::Combat::CharacterBehaviour*> upgraded;
    player->OnCharacterUpgraded.Add([&](auto* hero) { upgraded.push_back(hero); });
    player->UpgradeCharacter(HeroeType::Main);
    const auto& hero = player->Characters().front();
    EXPECT_EQ(hero->GunBehaviour()->UpgradeLevel(), 1);
    EXPECT_EQ(upgraded, std::vector<Korvex::Combat::CharacterBehaviour*>{hero.Get()});
}

}  // namespace
