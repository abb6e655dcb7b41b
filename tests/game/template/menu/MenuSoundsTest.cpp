// The between-levels screens' sounds, heard through the audio manager as a player would.
#include <gtest/gtest.h>

#include <string>

#include "game/scene/LoadingScene.h"
#include "game/template/core/Audio_Manager.h"
#include "game/template/menu/EquipmentUI.h"
#include "game/template/menu/InfoItemEquipmentPopup.h"
#include "game/template/menu/ItemEquipmentUI.h"
#include "game/template/menu/MenuFixture.h"
#include "game/template/progression/ProgressionTestSupport.h"
#include "game/template/shop/ShopManager.h"

namespace {

using namespace ProgressionTesting;

// The menu with the process's audio manager beside it, as a run has it.
struct MenuSounds : MenuFixture {
    // The base fixture is built first, so its world already exists when the services are built
    // into it, and they are in place before a test body runs.
    MenuSounds() { Lanehold::LoadingScene::BuildServices(world); }
    // Returns the running total of starts for a name, with zero for a sound that has never
    // started. The total is not reset between presses, so a test that wants one press's effect
    // must compare it with a count read earlier.
    int64_t Started(const std::string& name) {
        const auto& counts = Audio_Manager::instance->StartCounts();
        const auto it = counts.find(name);
        return it == counts.end() ? 0 : it->second;
    }
    EquipmentUI& Equipment() { return Find<EquipmentUI>("Page Equipment"); }
    InfoItemEquipmentPopup& Popup() {
        return *Equipment().infoItemEquipmentPopup->GetComponent<InfoItemEquipmentPopup>();
    }
    // Finds the cell by the item it holds, skipping empty entries. A miss is recorded as a
    // non-fatal failure and returns null, so the caller goes on running with that null.
    Engine::Ui::Button* BagCell(const EquipmentItemRef& item) {
        for (const auto& cell : Equipment().equipmentItems) {
            if (cell && cell->ItemEquipmentData() == item) {
                return cell->button.Get();
            }
        }
        ADD_FAILURE() << "no bag cell for " << (item ? item->Id : "none");
        return nullptr;
    }
    // A press, then long enough that the next press of the same sound is not dropped as a
    // repeat.
    bool TapAndWait(Engine::Ui::Button* button) {
        const bool tapped = Tap(button);
        Seconds(0.2);
        return tapped;
    }
};

TEST_F(MenuSounds, EquipUnequipAndLevelUpEachClick) {
    ASSERT_NE(Audio_Manager::instance, nullptr);
    const auto dagger = Item("100002");
    Store().SetBagEquipmentData({dagger});
    Store().SetHeroEquipmentData({});
    Store().SaveData();
    TemplateSystems::DataManager::AddCoins(1000);
    ASSERT_TRUE(TapAndWait(&Find<Engine::Ui::Button>("Tab 1")));
    Seconds(0.5);

    ASSERT_TRUE(TapAndWait(BagCell(dagger)));
    // Read after the bag cell was tapped, so a click from opening the popup is not credited to the
    // level-up.
    int64_t clicks = Started("Click");
    ASSERT_TRUE(TapAndWait(Popup().levelUpButton.Get()));
    EXPECT_EQ(dagger->Level, 1);
    EXPECT_EQ(Started("Click"), clicks + 1) << "level-up";
    clicks = Started("Click");
    ASSERT_TRUE(TapAndWait(Popup().equipButton.Get()));
    EXPECT_EQ(Started("Click"), clicks + 1) << "equip";
    ASSERT_TRUE(TapAndWait(Equipment().leftSlots[0]->button.Get()));
    // The button that equipped the dagger must now offer the opposite action, or the last count
    // would measure the wrong press.
    ASSERT_EQ(Popup().actionButtonText->Text(), "Unequip");
    clicks = Started("Click");
    ASSERT_TRUE(TapAndWait(Popup().equipButton.Get()));
    EXPECT_EQ(Started("Click"), clicks + 1) << "unequip";
}

TEST_F(MenuSounds, TheRandomUnlockHopsWithSlowingTicksAndEndsOnTheUnlockSound) {
    TemplateSystems::DataManager::AddCoins(1000);
    ASSERT_TRUE(TapAndWait(&Find<Engine::Ui::Button>("Shop Button")));
    auto& shop = Find<UISystems::ShopManager>("Collectables");
    // Tapped without the usual wait, which would use up the first 0.2 seconds of the roll before
    // sampling begins.
    ASSERT_TRUE(Tap(shop.unlockRandomButton.Get()));
    // The hops start every frame and slow down: the repeat gap thins the first ones, the
    // later ones each sound.
    std::vector<int64_t> hopsBySecond;
    // Each entry is a total so far, not the hops of that second. Totals of 6, 10 and 12 would mean
    // 6, 4 and 2 hops, and would pass all three checks below.
    for (int second = 0; second < 3; ++second) {
        Seconds(1.0);
        hopsBySecond.push_back(Started("sfx_ui_shop_hop"));
    }
    EXPECT_EQ(Started("sfx_ui_shop_unlock"), 1);
    EXPECT_FALSE(shop.unlocking);
    EXPECT_GE(hopsBySecond[0], 4) << "a roll, not one tick";
    EXPECT_GT(hopsBySecond[2], hopsBySecond[1]) << "it keeps hopping to the end";
    EXPECT_LT(hopsBySecond[2] - hopsBySecond[1], hopsBySecond[0]) << "slower at the end";
    // A further second after the roll has ended would expose an unlock sound that plays late or
    // repeats.
    Seconds(1.0);
    EXPECT_EQ(Started("sfx_ui_shop_unlock"), 1) << "once";
}

}  // namespace
