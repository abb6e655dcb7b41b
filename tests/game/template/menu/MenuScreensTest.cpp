// The between-levels screens as the player meets them: through the menu's real buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Concat.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/System.h"
#include "game/gameplay/utils/NumberText.h"
#include "game/scene/MenuTemplates.h"
#include "game/template/TextNotiEffect.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/menu/CupUI.h"
#include "game/template/menu/EquipmentUI.h"
#include "game/template/menu/InfoItemEquipmentPopup.h"
#include "game/template/menu/MenuFixture.h"
#include "game/template/menu/MenuLevel.h"
#include "game/template/menu/MergeUI.h"
#include "game/template/menu/TabMenu.h"
#include "game/template/progression/ProgressionTestSupport.h"
#include "game/template/screens/TalentsUI.h"
#include "game/template/shop/ShopCtr.h"
#include "game/template/shop/ShopManager.h"
#include "game/template/shop/UIShopBtn.h"

namespace {

using namespace ProgressionTesting;
using Engine::Prefs;

// Lists ids in bag order, since several tests check where an item lands. An empty entry becomes
// "null", so a hole in the bag shows in the comparison instead of crashing the helper.
std::vector<std::string> BagIds(const DataManager& store) {
    std::vector<std::string> ids;
    for (const auto& item : store.BagEquipmentData()) {
        ids.push_back(item ? item->Id : "null");
    }
    return ids;
}

// Looks components up by object name at each call, because the lookup finds only active objects.
// Equipment(), for example, works once its page is open, and a missing object or component aborts
// the run in Find.
struct MenuScreens : MenuFixture {
    TabMenu& Tabs() { return Find<TabMenu>("Pages"); }
    EquipmentUI& Equipment() { return Find<EquipmentUI>("Page Equipment"); }
    InfoItemEquipmentPopup& Popup() {
        return *Equipment().infoItemEquipmentPopup->GetComponent<InfoItemEquipmentPopup>();
    }
    // Gives the store a fresh bag and coins, as a save that stands there would.
    void Bag(std::vector<EquipmentItemRef> items, int coins) {
        // Clears the worn equipment as well, so no hero wears an item the test did not put on.
        // Coins start from zero and go through AddCoins, which makes the balance exactly `coins`
        // whatever the run began with.
        Store().SetBagEquipmentData(std::move(items));
        Store().SetHeroEquipmentData({});
        Store().SaveData();
        DataManager::COINS = 0;
        DataManager::AddCoins(coins);
    }
    // The bag cell showing `item`.
    Engine::Ui::Button* BagCell(const EquipmentItemRef& item) {
        // Compares item references, not values, so two items with the same id and numbers are told
        // apart. The equipment page has to be open, and a null result makes the following Tap
        // fail.
        for (const auto& cell : Equipment().equipmentItems) {
            if (cell && cell->ItemEquipmentData() == item) {
                return cell->button.Get();
            }
        }
        ADD_FAILURE() << "no bag cell for " << (item ? item->Id : "none");
        return nullptr;
    }
    void OpenEquipment() {
        // Tab 1 is the equipment page. The 0.7 s outlast the 0.6 s slide, so the cells rest at
        // their places when a test taps them.
        ASSERT_TRUE(TapTab(1));
        Seconds(0.7);
    }
};

TEST_F(MenuScreens, TheHomePageShowsChapterOneOnAFreshStoreAndTabsSlideOverSixTenths) {
    EXPECT_EQ(Find<MenuLevel>("Page Home").textLevel->Text(), "Chapter 1");
    Keep("home");
    TabMenu& tabs = Tabs();
    Engine::Ui::Rectangle& strip = *tabs.content;
    ASSERT_TRUE(TapTab(3));
    // Half of the slide: the tween is active and the strip has not reached the position for tab 3.
    Seconds(0.3);
    EXPECT_TRUE(tabs.Slide().IsActive());
    EXPECT_NE(strip.AnchoredPosition().x, tabs.tabPositions[3].x);
    // A second tap during the slide does not stack a second slide on it.
    ASSERT_TRUE(TapTab(3));
    // Kill returns how many tweens it stopped, so 1 proves that the second tap replaced the first
    // slide. It also stops the strip midway, which is why a third tap is needed to finish the
    // move.
    EXPECT_EQ(Engine::Ui::Tweens::Kill(strip), 1);
    ASSERT_TRUE(TapTab(3));
    Seconds(0.62);
    EXPECT_FLOAT_EQ(strip.AnchoredPosition().x, tabs.tabPositions[3].x);
    EXPECT_TRUE(world.FindObject("Page Talents") != nullptr);
    // The lookup skips inactive objects, so a null result means that the page is hidden, not that
    // it was destroyed.
    EXPECT_EQ(world.FindObject("Page Home"), nullptr) << "only the chosen page is shown";
}

TEST_F(MenuScreens, TheOuterTabsOnlySayComingSoon) {
    TabMenu& tabs = Tabs();
    const glm::vec2 before = tabs.content->AnchoredPosition();
    // For the two outer tabs the press is accepted, but selection, strip position and visible page
    // must all stay as they were; only the notice appears.
    for (int tab : {0, 4}) {
        ASSERT_TRUE(TapTab(tab));
        Seconds(0.3);
        EXPECT_EQ(tabs.SelectedIndex(), TabMenu::kHomeTab);
        EXPECT_EQ(tabs.content->AnchoredPosition(), before);
        EXPECT_NE(world.FindObject("Page Home"), nullptr);
        const TextNotiEffect* noti = TextNotiEffect::Instance();
        ASSERT_NE(noti, nullptr);
        EXPECT_TRUE(noti->textNoti->Object().ActiveInHierarchy());
        EXPECT_EQ(noti->textNoti->Text(), "Coming soon");
    }
    // The notice lasts 2.2 s and was shown again by the second tab, so the time is counted from
    // that last tap.
    Seconds(2.3);
    EXPECT_FALSE(TextNotiEffect::Instance()->textNoti->Object().ActiveInHierarchy());
}

TEST_F(MenuScreens, TheTabBarHasFiveTabsOverFivePagesAndTheInnerThreeShowTheirPage) {
    TabMenu& tabs = Tabs();
    // An ASSERT, because the loops below index up to kTabCount and would read past the end of a
    // shorter list.
    ASSERT_EQ(tabs.tabs.size(), static_cast<size_t>(TabMenu::kTabCount));
    for (int i = 0; i < TabMenu::kTabCount; ++i) {
        EXPECT_TRUE(tabs.tabContents[static_cast<size_t>(i)]) << "page " << i;
        EXPECT_TRUE(tabs.tabs[static_cast<size_t>(i)].button) << "tab " << i;
    }
    // Runs over indices 1 to 3 only. The outer tabs open no page, so nothing is required of their
    // tabContent.
    for (int i = 1; i < TabMenu::kTabCount - 1; ++i) {
        EXPECT_TRUE(tabs.tabs[static_cast<size_t>(i)].tabContent) << "tab " << i;
    }
}

TEST_F(MenuScreens, EquippingIntoAnOccupiedSlotSendsTheOldItemToTheEndOfTheBagInOneCommit) {
    // The numbers after the id are level, HP and damage. Dagger and pistol go into the same slot,
    // "SubWeapon", while the vest stays in the bag to make the order visible.
    const auto dagger = Item("100002", 0, 0, 5);
    const auto pistol = Item("100001", 2, 0, 6);
    const auto vest = Item("130009", 0, 20, 0);
    Bag({dagger, pistol, vest}, 100);
    OpenEquipment();
    ASSERT_TRUE(Tap(BagCell(dagger)));
    ASSERT_TRUE(Popup().Object().ActiveInHierarchy());
    EXPECT_EQ(Popup().actionButtonText->Text(), "Equip");
    Keep("item_popup");
    ASSERT_TRUE(Tap(Popup().equipButton.Get()));
    EXPECT_FALSE(Popup().Object().ActiveInHierarchy());
    EXPECT_EQ(Store().HeroEquipmentData().at("0")->Equipment.at("SubWeapon"), dagger);
    Keep("equipment");

    // Counts commits around the equip only, so the writes made while preparing the store do not
    // matter. A second commit would mean that a run stopped between the two could save an item
    // twice or lose it.
    const uint64_t writes = Prefs::Commits();
    ASSERT_TRUE(Tap(BagCell(pistol)));
    ASSERT_TRUE(Tap(Popup().equipButton.Get()));
    EXPECT_EQ(Prefs::Commits(), writes + 1) << "hero and bag in one write";
    EXPECT_EQ(Store().HeroEquipmentData().at("0")->Equipment.at("SubWeapon"), pistol);
    // The bag held pistol and vest. The pistol leaves, the vest moves up, and the dagger that was
    // worn is appended.
    EXPECT_EQ(BagIds(Store()), (std::vector<std::string>{"130009", "100002"}));
    // The slot shows the worn item; tapping it offers to take it off, keeping the slot's key.
    ItemEquipmentUI& slot = *Equipment().leftSlots[0];
    // The page must have refreshed itself after the popup acted; nothing in the test asks it to.
    EXPECT_EQ(slot.ItemEquipmentData(), pistol);
    EXPECT_EQ(Equipment().attackText->Text(),
              Engine::Concat(" ", std::to_string(Store().GetHeroAttack("0"))));
    ASSERT_TRUE(Tap(slot.button.Get()));
    EXPECT_EQ(Popup().actionButtonText->Text(), "Unequip");
    ASSERT_TRUE(Tap(Popup().equipButton.Get()));
    const auto& worn = Store().HeroEquipmentData().at("0")->Equipment;
    // Checked before `at`, which throws on a missing key. Taking an item off leaves the key with a
    // null item, so code that reads the slots has to expect null.
    ASSERT_TRUE(worn.contains("SubWeapon"));
    EXPECT_EQ(worn.at("SubWeapon"), nullptr);
    EXPECT_EQ(BagIds(Store()).back(), "100001");
}

TEST_F(MenuScreens, APopupActsOnlyForItsHeroAndOnlyWithTheItemWhereItWas) {
    const auto dagger = Item("100002");
    Bag({dagger}, 0);
    OpenEquipment();
    // The popup remembers the hero on show at this moment, hero "0", and the paging below must not
    // change whom it acts for.
    ASSERT_TRUE(Tap(BagCell(dagger)));
    // The popup covers the page: the paging arrows take no tap behind it.
    EXPECT_FALSE(Reaches(Equipment().nextHeroButton.Get()));
    // Paged behind it all the same (by code), the popup still equips its own hero.
    Equipment().NextHero();
    ASSERT_TRUE(Tap(Popup().equipButton.Get()));
    EXPECT_EQ(Store().HeroEquipmentData().at("0")->Equipment.at("SubWeapon"), dagger);
    EXPECT_TRUE(Store().HeroEquipmentData().at("1")->Equipment.empty());
    // A second popup opened on the old bag cell cannot equip the item twice.
    auto& popup = Popup();
    // The equip above closed the popup, so it is opened again by hand with the dagger as a bag
    // item, although the dagger is now worn. The action must find that it is no longer in the bag
    // and change nothing.
    popup.Object().SetActive(true);
    popup.Setup(dagger, false, &Equipment());
    popup.OnEquipButtonClicked();
    EXPECT_TRUE(Store().BagEquipmentData().empty());
    EXPECT_EQ(Store().HeroEquipmentData().at("0")->Equipment.size(), 1u);
}

TEST_F(MenuScreens, LevelUpPaysTheNextLevelsPriceAndStopsAtTheRaritysLimit) {
    // Stored levels count from 0 and are shown one higher: this ring is stored at 3 and shown as
    // 4, and one purchase makes it 4, shown as "5/40".
    const auto ring = Item("110603", 3, 10, 10, TypeRarity::Legenrary1);  // Legenrary1
    const auto common = Item("100002", 8, 0, 5);
    Bag({ring, common}, 1000);
    OpenEquipment();
    ASSERT_TRUE(Tap(BagCell(ring)));
    InfoItemEquipmentPopup& popup = Popup();
    // Shown as words; stored as the enum's own name spells it.
    EXPECT_EQ(popup.typeText->Text(), "Legendary 1");
    EXPECT_EQ(ToString(ring->Rarity), "Legenrary1");
    // The price is looked up with the stored level being bought, 3 + 1 = 4, not with the level the
    // ring has now.
    const int price = Store().GetPriceInfo(4);
    EXPECT_EQ(popup.priceText->Text(), std::to_string(price));
    const uint64_t writes = Prefs::Commits();
    ASSERT_TRUE(Tap(popup.levelUpButton.Get()));
    EXPECT_EQ(Prefs::Commits(), writes + 1) << "coins and item in one write";
    EXPECT_EQ(ring->Level, 4);
    // One level adds 1 HP and 2 damage to this ring, from 10 and 10.
    EXPECT_EQ(ring->HP, 11);
    EXPECT_EQ(ring->Damage, 12);
    EXPECT_EQ(DataManager::COINS, 1000 - price);
    EXPECT_EQ(popup.LevelText->Text(), "5/40");

    // Common items stop at shown level 10: level 8 can still go up once, level 9 not.
    popup.ClosePopup();
    // Lets the closing of the popup go through before the next tap, which has to reach a cell the
    // popup was covering.
    loop.RunFrame();
    ASSERT_TRUE(Tap(BagCell(common)));
    EXPECT_TRUE(Popup().levelUpButton->Interactable());
    ASSERT_TRUE(Tap(Popup().levelUpButton.Get()));
    EXPECT_EQ(common->Level, 9);
    EXPECT_EQ(Popup().LevelText->Text(), "10/10");
    EXPECT_FALSE(Popup().levelUpButton->Interactable());
    EXPECT_FALSE(Popup().priceText->Object().ActiveInHierarchy());
    // Calls the handler directly, past the disabled button, so the limit must be kept in the
    // handler's path too.
    Popup().OnLevelUpButtonClicked();
    EXPECT_EQ(common->Level, 9);
}

TEST_F(MenuScreens, ALevelWithoutAPriceRowCannotBeBought) {
    auto tables = ContentTables();
    // Rows are numbered by shown level, so the row for 2 prices the step from stored level 0 to 1.
    // Without it a fresh item has no price for its next level.
    std::erase_if(tables.upgradeCostInfoConfigData->Data,
                  [](const UpgradeCostData& row) { return row.Level == 2; });
    // The tables are replaced before the page opens, so the popup reads the shortened price list
    // when it is set up.
    Store().SetTables(std::move(tables));
    const auto dagger = Item("100002");
    Bag({dagger}, 500);
    OpenEquipment();
    ASSERT_TRUE(Tap(BagCell(dagger)));
    EXPECT_FALSE(Popup().levelUpButton->Interactable());
    // Tries the purchase by the handler and then by the store itself. Both have to refuse, or a
    // missing row would act as a price of nothing.
    Popup().OnLevelUpButtonClicked();
    EXPECT_EQ(dagger->Level, 0);
    EXPECT_EQ(DataManager::COINS, 500);
    EXPECT_FALSE(Store().LevelUpItem(dagger));
}

TEST_F(MenuScreens, HeroesPageAroundTheTableAndALockedHeroSaysItsChapter) {
    OpenEquipment();
    EquipmentUI& page = Equipment();
    const auto& rows = Store().HerosInfoData()->Data;
    // Paging back from the first hero wraps to the last row of the table. The expected values come
    // from the table, so adding heroes does not break the test.
    ASSERT_TRUE(Tap(page.prevHeroButton.Get()));
    EXPECT_EQ(page.currentHeroIndex, static_cast<int>(rows.size()) - 1);
    EXPECT_EQ(page.heroNameText->Text(), rows.back().Name);
    // Hero "4" unlocks from stored chapter 2; the store stands at 1.
    Store().SaveLevel(1);
    page.Setup("4");
    // Chapters are stored from 0 and shown from 1, so an unlock at stored chapter 2 reads "chapter
    // 3", and stored chapter 1 is still one short of it.
    ASSERT_TRUE(page.lockNotiUI->Object().ActiveInHierarchy());
    EXPECT_EQ(page.lockNotiUI->_textNoti->Text(), "Unlock at chapter 3");
    page.Setup("0");
    EXPECT_FALSE(page.lockNotiUI->Object().ActiveInHierarchy());
    // Reopening the page shows hero "0" and keeps the paging place.
    ASSERT_TRUE(TapTab(2));
    ASSERT_TRUE(TapTab(1));
    // The two values disagree on purpose: the shown hero is set back to "0" while the index stays
    // on the last row, so the next page step continues from there.
    EXPECT_EQ(page.currentHeroId, "0");
    EXPECT_EQ(page.currentHeroIndex, static_cast<int>(rows.size()) - 1);
}

TEST_F(MenuScreens, ACellSetAgainKeepsOneTapBindingAndACellSetToNothingForgetsIt) {
    const auto dagger = Item("100002");
    Bag({dagger}, 0);
    OpenEquipment();
    ItemEquipmentUI& cell = *Equipment().leftSlots[1];
    int taps = 0;
    for (int i = 0; i < 3; ++i) {
        // The handler adds to one shared counter, so bindings that piled up over three calls would
        // make a single tap count 3.
        cell.SetItem(dagger, true, [&](const EquipmentItemRef&, bool) { ++taps; });
    }
    ASSERT_TRUE(Tap(cell.button.Get()));
    EXPECT_EQ(taps, 1);
    cell.SetItem(nullptr, true, [&](const EquipmentItemRef&, bool) { ++taps; });
    EXPECT_TRUE(cell.IsSlotEmpty());
    // Emptying the slot must drop the binding even though a handler is passed in; otherwise a tap
    // would report an empty item.
    EXPECT_EQ(cell.button->Clicked().Count(), 0u);
    // Stars by rarity: none for Common, two for Immortal2 (the grade's rarity wins over the
    // stored one).
    cell.SetItem(Item("100002", 0, 0, 0, TypeRarity::Epic2), false, nullptr);
    EXPECT_EQ(cell.ItemEquipmentData()->Rarity, TypeRarity::Common);
    EXPECT_FALSE(cell.uIStarCtr->Object().ActiveSelf());
    // The rarity comes from the grade inside the id, so the item gets Immortal2 without being
    // given a rarity here.
    cell.SetItem(Item("101002"), false, nullptr);
    EXPECT_EQ(cell.ItemEquipmentData()->Rarity, TypeRarity::Immortal2);
    ASSERT_TRUE(cell.uIStarCtr->Object().ActiveSelf());
    int shown = 0;
    for (const auto& star : cell.uIStarCtr->starImages) {
        shown += star->Object().ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 2);
}

struct MergeScreen : MenuScreens {
    // Works only while the merge panel is open, since the lookup skips inactive objects.
    MergeUI& Merge() { return Find<MergeUI>("Merge"); }
    Engine::Ui::Button* Available(const EquipmentItemRef& item) {
        // Searches the cells still on offer, by reference. An item already used as an input has
        // left this list, so asking for it fails the test.
        for (const auto& cell : Merge().equipmentItems) {
            if (cell && cell->ItemEquipmentData() == item) {
                return cell->button.Get();
            }
        }
        ADD_FAILURE() << "not offered";
        return nullptr;
    }
    // The merge button sits on the equipment page, so that page is opened first. If that step
    // fails inside the helper, the tap on the merge button fails in turn.
    void OpenMerge() {
        OpenEquipment();
        ASSERT_TRUE(Tap(&Find<Engine::Ui::Button>("Merge Button")));
        ASSERT_TRUE(world.FindObject("Merge") != nullptr);
    }
};

TEST_F(MergeScreen, ThreeEqualItemsMakeOneOfTheNextRarityWithTheBestLevelAndTheRankUpBonus) {
    // The best level, HP and damage are all on the second input, so a result that copied the first
    // input, with 0, 0 and 5, would be caught.
    const auto a = Item("100002", 0, 0, 5), b = Item("100002", 3, 3, 9),
               c = Item("100002", 1, 1, 6);
    const auto other = Item("130010", 0, 20, 0);
    Bag({a, other, b, c}, 0);
    OpenMerge();
    ASSERT_TRUE(Tap(Available(a)));
    ASSERT_TRUE(Tap(Available(b)));
    // Two inputs are not enough; the button appears with the third.
    EXPECT_FALSE(Merge().mergeButton->Object().ActiveSelf());
    ASSERT_TRUE(Tap(Available(c)));
    ASSERT_TRUE(Merge().mergeButton->Object().ActiveSelf());
    Keep("merge");
    const uint64_t writes = Prefs::Commits();
    ASSERT_TRUE(Tap(Merge().mergeButton.Get()));
    EXPECT_EQ(Prefs::Commits(), writes + 1);
    // The three inputs leave, the unrelated item keeps its place, and the result goes to the end
    // of the bag.
    EXPECT_EQ(BagIds(Store()), (std::vector<std::string>{"130010", "100102"}));
    const EquipmentItemRef result = Store().BagEquipmentData().back();
    const auto* rate = Store().GetRankUpBonusInfoData(TypeRarity::Rate);
    EXPECT_EQ(result->Level, 3);
    EXPECT_EQ(result->Rarity, TypeRarity::Rate);
    // The result takes the best input's 3 HP and 9 damage and adds the bonus of the rarity it
    // reaches, not of the one it came from.
    EXPECT_EQ(result->HP, 3 + rate->HPRankUp);
    EXPECT_EQ(result->Damage, 9 + rate->DamageRankUp);
    // The button is gone and a second press while the result shows does nothing.
    EXPECT_FALSE(Merge().mergeButton->Object().ActiveSelf());
    // A direct call, as the hidden button can take no tap. The inputs are already used up, so a
    // second result must not appear in the bag.
    Merge().OnMergeButtonClicked();
    EXPECT_EQ(Store().BagEquipmentData().size(), 2u);
    EXPECT_TRUE(Merge().mergeCompletePopup->Object().ActiveInHierarchy());
    EXPECT_EQ(Merge().mergeCompletePopup->nameText->Text(),
              Store().GetEquipmentInfo("100102")->Name);
    EXPECT_EQ(Merge().mergeCompletePopup->typeText->Text(), "Rare");
    // The list shows whole lines at rest: its box holds a whole number of them.
    const auto* box =
        Merge().mergeCompletePopup->bonusItemListUI->Object().GetComponent<Engine::Ui::Rectangle>();
    // A line takes its height and a gap of 4, but the last line has no gap after it. Adding 4 to
    // the box height makes n lines come out as exactly n: for 5 lines of height h, (5h + 16 + 4) /
    // (h + 4) = 5.
    const float line = Lanehold::MenuTemplates::kBonusLineHeight + 4.0f;
    const float lines = (box->Size().y + 4.0f) / line;
    EXPECT_GE(lines, 5.0f);
    EXPECT_FLOAT_EQ(lines, std::round(lines));
}

TEST_F(MergeScreen, TappingAnInputGivesBackThatVerySlotsItem) {
    // The first item has the higher level, so it can be told from the others, while b and c share
    // the same values and differ only as objects.
    const auto a = Item("100002", 2), b = Item("100002", 0), c = Item("100002", 0);
    Bag({a, b, c}, 0);
    OpenMerge();
    ASSERT_TRUE(Tap(Available(a)));
    ASSERT_TRUE(Tap(Available(b)));
    ASSERT_TRUE(Tap(Available(c)));
    // Inputs 2 and 3 are equal in value; tapping slot 3 returns c, not b.
    ASSERT_TRUE(Tap(Merge().slots[3]->button.Get()));
    // Slot 0 holds the result and 1 to 3 the inputs, so the places in mergeItems match the slot
    // numbers. Taking out input 3 leaves input 2 where it is.
    EXPECT_EQ(Merge().mergeItems[2], b);
    EXPECT_EQ(Merge().mergeItems[3], nullptr);
    EXPECT_NE(std::find(Merge().availableItems.begin(), Merge().availableItems.end(), c),
              Merge().availableItems.end());
    EXPECT_FALSE(Merge().mergeButton->Object().ActiveSelf());
    // Removing input 1 gives every input back, each once, and empties the slots.
    ASSERT_TRUE(Tap(Merge().slots[1]->button.Get()));
    // The size shows that no item was returned twice: c was already back on offer, and a and b
    // join it.
    EXPECT_EQ(Merge().availableItems.size(), 3u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(Merge().slots[i]->IsSlotEmpty()) << i;
    }
}

TEST_F(MergeScreen, ThePreviewFollowsTheInputsLeftWhenOneIsTakenOut) {
    // The middle input is the best in level, HP and damage, so removing it must change all three
    // values of the preview.
    const auto a = Item("100002", 0, 0, 5), best = Item("100002", 4, 4, 12),
               c = Item("100002", 1, 1, 6);
    Bag({a, best, c}, 0);
    OpenMerge();
    ASSERT_TRUE(Tap(Available(a)));
    ASSERT_TRUE(Tap(Available(best)));
    ASSERT_TRUE(Tap(Available(c)));
    EXPECT_EQ(Merge().newItem->Level, 4);
    // The best input goes back: the result would now keep the level of input 3.
    ASSERT_TRUE(Tap(Merge().slots[2]->button.Get()));
    // Left are the inputs with 0, 0, 5 and 1, 1, 6. The preview falls to level 1, and its texts
    // below to 1 HP and 6 damage plus the bonus.
    EXPECT_EQ(Merge().newItem->Level, 1);
    // The result slot must show the newly computed item, not the one from before the removal.
    EXPECT_EQ(Merge().slots[0]->ItemEquipmentData(), Merge().newItem);
    const auto* rate = Store().GetRankUpBonusInfoData(TypeRarity::Rate);
    EXPECT_EQ(Merge().hpText->Text(), std::to_string(1 + rate->HPRankUp));
    EXPECT_EQ(Merge().damageText->Text(), std::to_string(6 + rate->DamageRankUp));
}

TEST_F(MergeScreen, NoMergeWithoutTheNextGradeInTheTable) {
    // The next id raises the grade between the first two and the last two digits: 10|00|02 becomes
    // 10|01|02.
    EXPECT_EQ(MergeUI::GetNewItemId("100002"), "100102");
    EXPECT_EQ(MergeUI::GetNewItemId("121009"), "121109");
    // Grade 99 grows to 100 and the id gets longer. Adding 100 to the whole number would give
    // 130003 and change the leading 12 instead.
    EXPECT_EQ(MergeUI::GetNewItemId("129903"), "1210003");
    // A grade that is not a number gives an empty id instead of an exception.
    EXPECT_EQ(MergeUI::GetNewItemId("12x903"), "");
    const auto a = Item("129903"), b = Item("129903"), c = Item("129903");
    Bag({a, b, c}, 0);
    OpenMerge();
    ASSERT_TRUE(Tap(Available(a)));
    ASSERT_TRUE(Tap(Available(b)));
    ASSERT_TRUE(Tap(Available(c)));
    // Three equal inputs are in place, but their next id, "1210003", has no row in the equipment
    // table, so there is no item to make.
    EXPECT_FALSE(Merge().CanMerge());
    EXPECT_FALSE(Merge().mergeButton->Object().ActiveSelf());
    Merge().OnMergeButtonClicked();
    EXPECT_EQ(BagIds(Store()), (std::vector<std::string>{"129903", "129903", "129903"}));
}

TEST_F(MenuScreens, TalentCardsShowTheNextPurchaseAndTheLastLevelCannotBeBought) {
    auto tables = ContentTables();
    // A short table with known numbers: the first two values are level and price, the fourth is
    // the attack a level adds and the last the defense. With two rows, level 2 is the end.
    tables.talentsInfoData->Data = {TalentsInfoData{1, 50, 0, 5, 0},
                                    TalentsInfoData{2, 120, 0, 8, 0}};
    Store().SetTables(std::move(tables));
    // 60 coins pay the first level at 50 and leave 10, which is short of the second at 120.
    Bag({}, 60);
    ASSERT_TRUE(TapTab(3));
    Seconds(0.7);
    TalentsUI& page = Find<TalentsUI>("Page Talents");
    EXPECT_EQ(UISystems::PlayerPrefsManager::GetTutorial(8), 1)
        << "under 100 coins the talent step is marked done, never shown";
    TalentCardUI& attack = *page.talentCards[0];
    EXPECT_EQ(attack.levelText->Text(), "Lv.0");
    // The card shows the total that the next purchase would reach, not the step alone: 5 at first,
    // and 5 + 8 = 13 after one level is bought.
    EXPECT_EQ(attack.bonusText->Text(), "+5");
    EXPECT_EQ(attack.priceText->Text(), "50");
    EXPECT_TRUE(attack.bgActiveImage->Object().ActiveSelf());
    Keep("talents");
    const uint64_t writes = Prefs::Commits();
    ASSERT_TRUE(Tap(attack.upgradeButton.Get()));
    EXPECT_EQ(Prefs::Commits(), writes + 1) << "coins and talents in one write";
    EXPECT_EQ(DataManager::COINS, 10);
    // Compares the saved balance as well as the one in memory, so coins that were taken but not
    // stored would show.
    EXPECT_EQ(Prefs::GetInt("COINS"), 10);
    EXPECT_EQ(Store().HeroEquipmentData().at("0")->Talents.LevelAttack, 1);
    EXPECT_EQ(attack.bonusText->Text(), "+13");
    EXPECT_EQ(attack.priceText->Text(), "120");
    EXPECT_FALSE(attack.bgActiveImage->Object().ActiveSelf());
    EXPECT_FALSE(attack.upgradeButton->Interactable());
    // At the last row there is nothing to buy, whatever the balance.
    DataManager::AddCoins(10000);
    // Called directly because the button was disabled for lack of coins when the cards were last
    // drawn. The cards are then redrawn by hand to show the final state.
    page.OnUpgradeTalent("Attack");
    page.UpdateTalentCards();
    EXPECT_EQ(Store().HeroEquipmentData().at("0")->Talents.LevelAttack, 2);
    EXPECT_FALSE(attack.upgradeButton->Interactable());
    // With no next row the card shows a price of 0, so the disabled button is what keeps the last
    // level from looking free.
    EXPECT_EQ(attack.priceText->Text(), "0");
    // The left arrow's button moves on to the next hero.
    ASSERT_TRUE(Tap(page.prevHeroButton.Get()));
    EXPECT_EQ(page.currentHeroIndex, 1);
}

TEST_F(MenuScreens, TheDefenseTalentHasItsCardAndBuyingItRaisesTheHerosDefense) {
    auto tables = ContentTables();
    // Only the defense column is filled, 2 and then 3, so a card that read another column would
    // show +0.
    tables.talentsInfoData->Data = {TalentsInfoData{1, 50, 0, 0, 2},
                                    TalentsInfoData{2, 80, 0, 0, 3}};
    Store().SetTables(std::move(tables));
    Bag({}, 60);
    ASSERT_TRUE(TapTab(3));
    Seconds(0.7);
    TalentCardUI& defense = *Find<TalentsUI>("Page Talents").talentCards[2];
    EXPECT_EQ(defense.nameText->Text(), "Defense");
    EXPECT_EQ(defense.bonusText->Text(), "+2%");
    EXPECT_EQ(defense.effectText->Text(), "less damage");
    ASSERT_TRUE(Tap(defense.upgradeButton.Get()));
    EXPECT_EQ(Store().HeroEquipmentData().at("0")->Talents.LevelDefense, 1);
    EXPECT_EQ(DataManager::COINS, 10);
    // The card already counts the next level, 2 + 3 = 5, while the hero's defense has only the
    // bought 2.
    EXPECT_EQ(defense.bonusText->Text(), "+5%");
    EXPECT_EQ(Store().GetHeroDefense("0"), 2);
}

TEST_F(MenuScreens, ChapterBackgroundsWrapAndNeverTakeANegativePlace) {
    MenuLevel& home = Find<MenuLevel>("Page Home");
    ASSERT_EQ(home.backgrounds.size(), 5u);
    auto shown = [&] {
        // Stays -1 when no background is active, which fails the caller's comparison; more than
        // one active is reported inside the loop.
        int index = -1;
        for (size_t i = 0; i < home.backgrounds.size(); ++i) {
            if (home.backgrounds[i]->ActiveSelf()) {
                EXPECT_EQ(index, -1) << "one at a time";
                index = static_cast<int>(i);
            }
        }
        return index;
    };
    Store().SaveLevel(7);
    home.SetMenu();
    // With five backgrounds chapter 7 gives 7 mod 5 = 2.
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(home.textLevel->Text(), "Chapter 8");
    Store().SaveLevel(-3);
    home.SetMenu();
    // The remainder of -3 by 5 is -3 in C++, which is no valid index; wrapped upwards it is -3 + 5
    // = 2.
    EXPECT_EQ(shown(), 2);
    home.SetupScrollView();
    // The second call has to replace the cups of the first, or there would be 10.
    home.SetupScrollView();
    EXPECT_EQ(home.cupObjects.size(), 5u);
}

TEST_F(MenuScreens, TheHomePageGivesUpTheMenuNotificationWhenDestroyed) {
    MenuLevel& home = Find<MenuLevel>("Page Home");
    // The notification is static and outlives the page, so a handler left in it would call into a
    // destroyed component. The count is compared relatively, as others may listen too.
    const size_t before = UISystems::UIManager::onMenuSet.Count();
    world.Destroy(home);
    // Destroying takes effect with the frame, so the count is read only after one has run.
    loop.RunFrame();
    EXPECT_EQ(UISystems::UIManager::onMenuSet.Count(), before - 1);
}

struct ShopPanel : MenuScreens {
    void OpenShop() {
        ASSERT_TRUE(Tap(&Find<Engine::Ui::Button>("Shop Button")));
        ASSERT_NE(world.FindObject("SHOP"), nullptr);
        // A few frames let the panel set itself up before its texts and buttons are read.
        Seconds(0.1);
    }
    // Needs the open shop, since the lookup finds only active objects. The test with the shop
    // closed searches the world differently.
    UISystems::ShopManager& Unlocks() { return Find<UISystems::ShopManager>("Collectables"); }
};

TEST_F(ShopPanel, AStatPriceTurnsRedWhenShortAndABuyStoresCoinsAndLevelTogether) {
    Bag({}, 100);
    OpenShop();
    UIShopBtn& energy = Find<UIShopBtn>("Stat LEVELEnergy");  // 120 coins
    EXPECT_EQ(energy._textPrice->Text(), "<color=red>120</color>");
    EXPECT_EQ(energy._textLevel->Text(), "Lv 1");
    // Called on the component, not through a tap, so the refusal comes from the purchase itself.
    // Balance and stored level must both stay.
    energy.Buy();
    EXPECT_EQ(DataManager::COINS, 100);
    EXPECT_EQ(Prefs::GetInt("LEVELEnergy"), 0);
    // Raises the balance to exactly 120: a price equal to the balance is affordable.
    DataManager::AddCoins(20);
    const uint64_t writes = Prefs::Commits();
    ASSERT_TRUE(Tap(energy.Object().GetComponentInChildren<Engine::Ui::Button>()));
    EXPECT_EQ(Prefs::Commits(), writes + 1);
    EXPECT_EQ(DataManager::COINS, 0);
    EXPECT_EQ(Prefs::GetInt("COINS"), 0);
    EXPECT_EQ(Prefs::GetInt("LEVELEnergy"), 1);
    EXPECT_EQ(energy._textLevel->Text(), "Lv 2");
    // The next level costs 120 as well, and the text is red because the purchase left 0 coins.
    EXPECT_EQ(energy._textPrice->Text(), "<color=red>120</color>");
}

// Whether a buy control shows as in reach: its price plain and the control at full strength.
bool InReach(const Engine::Ui::Label& price, const Engine::Ui::Button& button) {
    // A control without a canvas group counts as dimmed here, so a plain price on it is reported
    // as a mismatch.
    const auto* group = button.Object().GetComponent<Engine::Ui::CanvasGroup>();
    const bool plain = price.Text().find("<color=red>") == std::string::npos;
    EXPECT_EQ(plain, group && group->Alpha() == 1.0f) << "price colour and dimming agree";
    return plain;
}

TEST_F(ShopPanel, EveryPriceFollowsTheBalanceAfterAnyPurchase) {
    Bag({}, 300);
    OpenShop();
    UIShopBtn& energy = Find<UIShopBtn>("Stat LEVELEnergy");  // 120
    UIShopBtn& hp = Find<UIShopBtn>("Stat LEVELHp");          // 150
    UIShopBtn& income = Find<UIShopBtn>("Stat LEVELIncome");  // 200
    UISystems::ShopManager& shop = Unlocks();                 // 250
    auto unlockInReach = [&] {
        return InReach(*shop.unlockRandomPriceText, *shop.unlockRandomButton);
    };
    EXPECT_TRUE(InReach(*income._textPrice, *income._buyButton));
    EXPECT_TRUE(unlockInReach());
    // One row's purchase moves every other row and the unlock out of reach.
    ASSERT_TRUE(Tap(hp._buyButton.Get()));
    // Of 300 coins 150 are left: enough for energy at 120, but not for income at 200 or the unlock
    // at 250. Buying energy then leaves 30, below the prices of all the rows.
    EXPECT_EQ(DataManager::COINS, 150);
    EXPECT_TRUE(InReach(*energy._textPrice, *energy._buyButton));
    EXPECT_FALSE(InReach(*income._textPrice, *income._buyButton));
    EXPECT_FALSE(unlockInReach());
    ASSERT_TRUE(Tap(energy._buyButton.Get()));
    EXPECT_FALSE(InReach(*energy._textPrice, *energy._buyButton));
    EXPECT_FALSE(InReach(*hp._textPrice, *hp._buyButton));
    // Coins from elsewhere bring them back while the shop is open.
    DataManager::AddCoins(500);
    // 30 + 500 = 530 covers both. No row was tapped in between, so the change of the balance
    // itself must refresh them.
    EXPECT_TRUE(InReach(*income._textPrice, *income._buyButton));
    EXPECT_TRUE(unlockInReach());
}

TEST_F(ShopPanel, ARowSaysWhatItsNextLevelGivesAndWhatTheLevelsBoughtGiveNow) {
    Bag({}, 1000);
    OpenShop();
    UIShopBtn& hp = Find<UIShopBtn>("Stat LEVELHp");
    // Built with the same number formatting as the row and from the row's own value, so tuning the
    // value does not break the test.
    const std::string per = Korvex::ShortestText(hp._value);
    EXPECT_EQ(hp._textEffect->Text(), "Next: +" + per + " base HP");
    ASSERT_TRUE(Tap(hp._buyButton.Get()));
    // The first figure is the total after the next purchase, twice the value per level, and the
    // bracket holds what the one bought level gives. With nothing bought the bracket is absent.
    EXPECT_EQ(hp._textEffect->Text(),
              "Next: +" + Korvex::ShortestText(2 * hp._value) + " base HP (now +" + per + ")");
    UIShopBtn& damage = Find<UIShopBtn>("Stat LEVELDmg");
    EXPECT_EQ(damage._textEffect->Text(),
              "Next: +" + Korvex::ShortestText(damage._value) + "% attack");
}

TEST_F(ShopPanel, TappingWhatOneCannotAffordSaysNotEnoughCoinsAndSpendsNothing) {
    Bag({}, 100);
    OpenShop();
    TextNotiEffect* notice = TextNotiEffect::Instance();
    ASSERT_NE(notice, nullptr);
    UIShopBtn& energy = Find<UIShopBtn>("Stat LEVELEnergy");
    // An unaffordable control is dimmed but still takes the press, since a disabled button could
    // not explain itself.
    ASSERT_TRUE(Tap(energy._buyButton.Get())) << "out of reach, yet tappable";
    EXPECT_TRUE(notice->textNoti->Object().ActiveInHierarchy()) << "over the shop";
    EXPECT_EQ(notice->textNoti->Text(), "Not enough coins");
    EXPECT_EQ(Prefs::GetInt("LEVELEnergy"), 0);
    // Clears the text so that the second check can pass only if the unlock button writes the
    // notice again.
    notice->textNoti->SetText("");
    ASSERT_TRUE(Tap(Unlocks().unlockRandomButton.Get()));
    EXPECT_EQ(notice->textNoti->Text(), "Not enough coins");
    EXPECT_FALSE(Unlocks().unlocking);
    EXPECT_EQ(DataManager::COINS, 100);
}

TEST_F(ShopPanel, TheCollectionCountsWhatIsUnlockedAndSaysItGivesNothingInPlay) {
    Bag({}, 0);
    // Stored before the shop opens, so the count is right on first display. Item 0 is unlocked
    // from the start, and with item 4 that makes 2.
    UISystems::PlayerPrefsManager::SetItemUnlockedState(4, 1);
    OpenShop();
    EXPECT_EQ(Unlocks().collectionText->Text(), "Collection 2 of " +
                                                    std::to_string(Unlocks().ItemCount()) +
                                                    ": keepsakes, they give nothing in play");
}

TEST_F(ShopPanel, ARandomUnlockIsPaidAndStoredOnceAtThePressAndTheSuspenseOnlyRevealsIt) {
    // Enough for two unlocks at 250, which leave 100.
    Bag({}, 600);
    OpenShop();
    UISystems::ShopManager& shop = Unlocks();
    EXPECT_TRUE(shop.IsItemUnlocked(0));
    for (int i = 1; i < shop.ItemCount(); ++i) {
        EXPECT_FALSE(shop.IsItemUnlocked(i)) << i;
    }
    Keep("shop");
    const uint64_t writes = Prefs::Commits();
    ASSERT_TRUE(Tap(shop.unlockRandomButton.Get()));
    EXPECT_EQ(Prefs::Commits(), writes + 1);
    const int chosen = shop.ChosenItem();
    // Item 0 was unlocked before the press, so a fair pick is above 0. An ASSERT, because the
    // index is used right after.
    ASSERT_GT(chosen, 0);
    EXPECT_TRUE(shop.IsItemUnlocked(chosen)) << "stored at the press";
    EXPECT_EQ(DataManager::COINS, 600 - shop.itemPrice);
    EXPECT_TRUE(shop.unlocking);
    // A second press and a selection during the suspense change nothing.
    shop.UnlockItem();
    // Selecting is refused while the suspense runs, as it could otherwise change the item about to
    // be revealed.
    shop.SelectItem(0);
    EXPECT_EQ(DataManager::COINS, 600 - shop.itemPrice);
    // Closing the shop mid-way keeps the item and ends the suspense.
    ASSERT_TRUE(Tap(world.FindObject("SHOP")
                        ->FindDescendant("Close Button")
                        ->GetComponent<Engine::Ui::Button>()));
    // The suspense ends with the closing, not by its timer; left set, the flag would block the
    // next unlock after reopening.
    EXPECT_FALSE(shop.unlocking);
    EXPECT_TRUE(shop.IsItemUnlocked(chosen));
    OpenShop();
    ASSERT_TRUE(Tap(shop.unlockRandomButton.Get()));
    // Longer than the suspense, so this time it ends by itself and the chosen item is revealed.
    Seconds(3.2);
    EXPECT_FALSE(shop.unlocking);
    EXPECT_EQ(DataManager::COINS, 600 - 2 * shop.itemPrice);
    int unlocked = 0;
    for (int i = 0; i < shop.ItemCount(); ++i) {
        unlocked += shop.IsItemUnlocked(i) ? 1 : 0;
    }
    // Item 0 and the two bought ones. A second pick that hit an item already owned would leave the
    // count at 2.
    EXPECT_EQ(unlocked, 3);
    EXPECT_TRUE(
        shop.shopButtons[static_cast<size_t>(shop.ChosenItem())]->itemImage->Object().ActiveSelf());
}

TEST_F(ShopPanel, WithEveryItemUnlockedTheRandomUnlockIsHiddenAndTakesNothing) {
    Bag({}, 600);
    for (int i = 0; i < 9; ++i) {
        // Unlocks the items before the shop opens, so the button is hidden from its first display.
        UISystems::PlayerPrefsManager::SetItemUnlockedState(i, 1);
    }
    OpenShop();
    EXPECT_FALSE(Unlocks().unlockRandomButton->Object().ActiveSelf());
    // Bypasses the hidden button: with nothing left to pick, the call must return before it takes
    // coins.
    Unlocks().UnlockItem();
    EXPECT_EQ(DataManager::COINS, 600);
}

}  // namespace

namespace {

TEST_F(ShopPanel, ABuyCountsFromTheStoredLevelAndAnUnlockWithTheShopClosedIsNotLeftHanging) {
    Bag({}, 1000);
    // Bought elsewhere (another run) while this button never showed.
    Prefs::SetInt("LEVELHp", 2);
    // The `true` includes inactive objects, which is needed because the shop stays closed in this
    // test and the lookup by name would miss it.
    ShopCtr* stats = world.FindFirst<ShopCtr>(true);
    ASSERT_NE(stats, nullptr);
    UIShopBtn& hp = *stats->uIShopBtns[1];
    // Confirms that index 1 is the HP row before buying, since the price of 150 in the final sum
    // depends on it.
    ASSERT_EQ(hp._type, UISystems::TYPELEVEL::LEVELHp);
    hp.Buy();
    // The stored 2 grows to 3. Counting from a level the button had kept for itself would store 1
    // and lose the two levels.
    EXPECT_EQ(Prefs::GetInt("LEVELHp"), 3);
    UISystems::ShopManager& shop = *world.FindFirst<UISystems::ShopManager>(true);
    shop.UnlockItem();
    // With the shop closed there is no suspense to run, so the flag must not stay set. The item is
    // stored and paid for all the same.
    EXPECT_FALSE(shop.unlocking);
    EXPECT_TRUE(shop.IsItemUnlocked(shop.ChosenItem()));
    EXPECT_EQ(DataManager::COINS, 1000 - 150 - shop.itemPrice);
}

}  // namespace

namespace {

TEST_F(MenuScreens, TheWinScreenListsTheGoldThenEachItemWon) {
    UISystems::UIManager& screens = *UISystems::UIManager::instance;
    ASSERT_TRUE(screens.UILevelWin);
    ASSERT_TRUE(screens.UILevelLose);
    screens.SetLevelComplete(3);
    // Passed by address below, so the list is kept in a local that lives until the end of the
    // test.
    const std::vector<EquipmentInfData> won = {*Store().GetEquipmentInfo("140007")};
    screens.UILevelWin->SetInfo("Chapter 2", 300);
    screens.UILevelWin->SetupReward(150, &won);
    // Gives the reward cells time to appear before they are counted.
    Seconds(0.8);
    const auto& cells = screens.UILevelWin->_itemList->Items();
    // An ASSERT, because the checks below index both cells: the gold comes first, the one item won
    // after it.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->Id(), "1");
    EXPECT_EQ(cells[0]->TxtQuantity()->Text(), "+150");
    EXPECT_TRUE(cells[0]->TxtQuantity()->Object().ActiveSelf());
    EXPECT_EQ(cells[1]->Id(), "140007");
    // The item cell carries no amount, so its quantity text is hidden instead of showing a zero.
    EXPECT_FALSE(cells[1]->TxtQuantity()->Object().ActiveSelf()) << "0 is below the threshold";
    EXPECT_EQ(cells[0]->Icon()->Sprite(), "icons/1.png") << "loaded by the currency's Id";
    EXPECT_EQ(cells[1]->Icon()->Sprite(), "equipments/07.png");
    Keep("win");
}

}  // namespace

namespace {

// The item popup and the merge panel close with the back key and with a tap beside them.
TEST_F(MergeScreen, TheItemPopupAndTheMergePanelCloseWithEscapeOrATapOutside) {
    const auto dagger = Item("100002");
    // The dagger has two equal companions, so the bag is ready for a merge, and BagCell still
    // finds this one by reference.
    Bag({dagger, Item("100002"), Item("100002")}, 500);
    OpenEquipment();
    // The reference is taken once and stays valid while the popup is hidden and shown, as closing
    // deactivates the object and does not destroy it.
    Engine::SceneObject& popup = Popup().Object();
    const auto escape = [&] {
        // The key press is only queued; the frames run after it deliver it to the screen that
        // listens.
        Engine::Ui::KeyShortcut::Queue(Engine::Ui::ShortcutKey::Escape);
        Seconds(0.1);
    };
    // A corner of the screen, beside every panel.
    const auto tapOutside = [&] {
        Engine::Ui::System::PressAt({4.0f, 4.0f});
        Seconds(0.1);
    };
    // Both ways of closing are wrapped in one function type, so the same steps run for each. The
    // popup is opened afresh in each round, because the round before closed it.
    for (const auto& close : {std::function<void()>(escape), std::function<void()>(tapOutside)}) {
        ASSERT_TRUE(Tap(BagCell(dagger)));
        Seconds(0.3);
        ASSERT_TRUE(popup.ActiveInHierarchy());
        close();
        EXPECT_FALSE(popup.ActiveInHierarchy());
        // The back key must be used up by the popup; if it went on, it could also leave the menu.
        EXPECT_EQ(UISystems::UIManager::gameState, UISystems::GameState::MENU) << "only the popup";
    }
    for (const auto& close : {std::function<void()>(escape), std::function<void()>(tapOutside)}) {
        OpenMerge();
        Seconds(0.3);
        // Taken while the panel is open, since Merge() could not find it once it has closed.
        Engine::SceneObject& merge = Merge().Object();
        close();
        EXPECT_FALSE(merge.ActiveInHierarchy());
        EXPECT_TRUE(Equipment().Object().ActiveInHierarchy()) << "back on the equipment page";
    }
    // A tap on the panel itself closes nothing.
    OpenMerge();
    // Presses the middle of the inner "Panel", not of the whole merge object, whose area can
    // include the surround that closes it.
    Engine::Ui::System::PressAt(Engine::Ui::System::ScreenCenter(
        *Merge().Object().FindDescendant("Panel")->GetComponent<Engine::Ui::Rectangle>()));
    Seconds(0.1);
    EXPECT_TRUE(Merge().Object().ActiveInHierarchy());
}

}  // namespace

namespace {

// The chapter strip as the player reads it, left to right: "5*" the chapter to play, "4+"
// one won, "6" a locked one.
std::vector<std::string> Strip(const MenuLevel& home) {
    std::vector<std::pair<float, std::string>> cups;
    // Positions are read from the layout, so it has to be brought up to date first; otherwise
    // freshly made cups could report stale places.
    Engine::Ui::System::UpdateLayout();
    for (const auto& object : home.cupObjects) {
        const CupUI* cup = object ? object->GetComponent<CupUI>() : nullptr;
        if (!cup || !object->ActiveInHierarchy()) {
            continue;
        }
        // The won mark is tested before the current one, so a cup that showed both would read as
        // won and fail the comparison.
        const std::string look = cup->completedSkin->ActiveSelf()    ? "+"
                                 : cup->currentOutline->ActiveSelf() ? "*"
                                                                     : "";
        const float x =
            Engine::Ui::System::ScreenCenter(*object->GetComponent<Engine::Ui::Rectangle>()).x;
        cups.emplace_back(x, cup->levelText->Text() + look);
    }
    // Sorts by the x on the screen, since the order in cupObjects need not be the order the player
    // sees.
    std::sort(cups.begin(), cups.end());
    std::vector<std::string> read;
    for (const auto& [x, text] : cups) {
        read.push_back(text);
    }
    return read;
}

TEST_F(MenuScreens, TheChapterStripFollowsTheStoredChapterAndReadsLeftToRight) {
    MenuLevel& home = Find<MenuLevel>("Page Home");
    // Stored chapter 0 is shown as 1. Nothing comes before it, so the strip starts with the
    // chapter to play.
    EXPECT_EQ(Strip(home), (std::vector<std::string>{"1*", "2", "3", "4", "5"}))
        << "nothing won yet: no trophy";
    // At chapter 5 the fourth is the last won; the strip moves with every visit to the menu.
    Store().SaveLevel(4);
    UISystems::UIManager::instance->SetMenu();
    // Stored 4 means that chapter 5 is to be played; the strip starts one earlier, with the last
    // one won, and runs on to 8.
    EXPECT_EQ(Strip(home), (std::vector<std::string>{"4+", "5*", "6", "7", "8"}));
    Store().SaveLevel(1);
    UISystems::UIManager::instance->SetMenu();
    // Going back to a lower chapter must rebuild the strip too, not only move it forward.
    EXPECT_EQ(Strip(home), (std::vector<std::string>{"1+", "2*", "3", "4", "5"}));
    EXPECT_EQ(home.cupObjects.size(), 5u) << "the old cups are gone";
}

}  // namespace
