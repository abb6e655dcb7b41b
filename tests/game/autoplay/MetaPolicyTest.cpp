/*
 * Lets the autoplayer work the menus from a prepared store and checks what it did before its first
 * level. Each test fills the bag, sets the coins, starts a session with menu play switched on and
 * steps the loop until a level is recorded. The tally of purchases is then compared with what the
 * store and the player prefs hold, so a count without its effect fails.
 */
#include "game/autoplay/MetaPolicy.h"

#include <gtest/gtest.h>

#include "game/autoplay/AutoplaySession.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/menu/MenuFixture.h"
#include "game/template/progression/ProgressionTestSupport.h"

namespace {

using namespace ProgressionTesting;

struct MetaAutoplay : MenuFixture {};

TEST_F(MetaAutoplay, BetweenLevelsItEquipsMergesAndBuysEveryKindThroughTheMenusButtons) {
    DataManager& store = Store();
    // A merge uses up three items with the same id, so the four copies allow one merge and leave
    // one over.
    store.SetBagEquipmentData({Item("100001", 0, 0, 6), Item("100001", 0, 0, 6),
                               Item("100001", 0, 0, 6), Item("100001", 0, 0, 6),
                               Item("110003", 0, 0, 3), Item("130009", 0, 20, 0)});
    store.SaveData();
    // AddCoins takes a difference, so this makes the balance exactly 20000 whatever it was before.
    DataManager::AddCoins(20000 - DataManager::COINS);
    Lanehold::AutoplaySession session(world, 5.0, true);
    const Lanehold::Autoplayer& player = *session.Player();
    // Ends as soon as the first level is recorded; the limit of 14400 frames keeps a stuck
    // autoplayer from hanging the test.
    for (int i = 0; i < 60 * 240 && player.Levels().empty(); ++i) {
        loop.RunFrame();
    }
    ASSERT_FALSE(player.Levels().empty()) << "it went on to play";
    const auto& bought = player.PurchasesBeforeFirstLevel();
    for (const char* kind : {"equip", "merge", "level_up", "talent", "stat_level", "unlock"}) {
        // A kind that was never bought has no entry, and at() would throw on it, so count() is
        // asked first.
        EXPECT_GT(bought.count(kind) ? bought.at(kind) : 0, 0) << kind;
    }
    // What it counted is what the store holds.
    const auto& hero = *store.HeroEquipmentData().at("0");
    // Three of the four Common daggers became a Rate one, which it wears.
    ASSERT_NE(hero.Equipment.at("SubWeapon"), nullptr);
    EXPECT_EQ(hero.Equipment.at("SubWeapon")->Id, "100101");
    EXPECT_NE(hero.Equipment.at("Ring"), nullptr);
    EXPECT_NE(hero.Equipment.at("Shirt"), nullptr);
    EXPECT_EQ(hero.Talents.LevelAttack + hero.Talents.LevelHP, bought.at("talent"));
    int statLevels = 0;
    for (auto type : {UISystems::TYPELEVEL::LEVELEnergy, UISystems::TYPELEVEL::LEVELHp,
                      UISystems::TYPELEVEL::LEVELDmg, UISystems::TYPELEVEL::LEVELIncome}) {
        // The sum equals the number of purchases because each one raises a single level by one
        // from zero.
        statLevels += UISystems::PlayerPrefsManager::GetLevel(type);
    }
    EXPECT_EQ(statLevels, bought.at("stat_level"));
    // Every item began at level 0, so the levels worn and in the bag add up to the level-ups
    // bought, provided no merge swallows a bought level.
    int levels = 0;
    for (const auto& [slot, item] : hero.Equipment) {
        levels += item ? item->Level : 0;
    }
    for (const auto& item : store.BagEquipmentData()) {
        levels += item ? item->Level : 0;
    }
    EXPECT_EQ(levels, bought.at("level_up"));
    EXPECT_LT(DataManager::COINS, 20000);
}

TEST_F(MetaAutoplay, AWornItemThatMakesTheThirdIsTakenOffAndMergedWithItsTwoCopies) {
    DataManager& store = Store();
    // The same reference goes into the bag and to EquipItem, so the item put on is the bag's own
    // entry and only two copies remain to merge with it.
    const EquipmentItemRef worn = Item("100001", 4, 0, 6);
    store.SetBagEquipmentData({worn, Item("100001", 0, 0, 6), Item("100001", 1, 0, 6)});
    ASSERT_TRUE(store.EquipItem("0", worn));
    store.SaveData();
    DataManager::AddCoins(-DataManager::COINS);  // nothing to buy: only the merge and the equip
    Lanehold::AutoplaySession session(world, 5.0, true);
    const Lanehold::Autoplayer& player = *session.Player();
    for (int i = 0; i < 60 * 240 && player.Levels().empty(); ++i) {
        loop.RunFrame();
    }
    ASSERT_FALSE(player.Levels().empty()) << "it went on to play";
    const auto& bought = player.PurchasesBeforeFirstLevel();
    EXPECT_EQ(bought.count("merge") ? bought.at("merge") : 0, 1);
    const auto& slot = store.HeroEquipmentData().at("0")->Equipment.at("SubWeapon");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Id, "100101");
    // The three copies had levels 4, 0 and 1, so the result has 4, neither their sum of 5 nor a
    // fresh 0.
    EXPECT_EQ(slot->Level, 4) << "the merged item keeps the highest level of the three";
    for (const auto& item : store.BagEquipmentData()) {
        EXPECT_NE(item->Id, "100001") << "no copy left behind";
    }
}

}  // namespace
