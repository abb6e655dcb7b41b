/*
 * Assembles the menu and the shop out of widgets made in code. Each builder creates panels, labels
 * and buttons under a parent, adds a screen component and stores pointers to the widgets in its
 * fields, so the component reaches its parts without searching for them. Content comes from
 * GameContent and ShopContent, while taps go back through callbacks guarded by an Engine::Ref.
 * Build lays out the tabbed pages first, because the merge screen needs the finished equipment
 * page, and creates the popups last so they lie over the tab bar. BuildShop fills a separate
 * rectangle and shares the UIManager with the menu.
 */
#include "game/scene/MenuBuilder.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Rectangle.h"
#include "game/gameplay/data/GameContent.h"
#include "game/scene/HeroViewBuilder.h"
#include "game/scene/MenuTemplates.h"
#include "game/scene/SceneNames.h"
#include "game/scene/ScreensBuilder.h"
#include "game/scene/UiKit.h"
#include "game/template/core/UIManager.h"
#include "game/template/menu/EquipmentUI.h"
#include "game/template/menu/InfoItemEquipmentPopup.h"
#include "game/template/menu/LockNotiUI.h"
#include "game/template/menu/MenuLevel.h"
#include "game/template/menu/MergeCompletePopup.h"
#include "game/template/menu/MergeUI.h"
#include "game/template/menu/TabMenu.h"
#include "game/template/screens/TalentsUI.h"
#include "game/template/shop/ShopContent.h"
#include "game/template/shop/ShopCtr.h"
#include "game/template/shop/ShopManager.h"

namespace Lanehold {

namespace {

using Engine::Ui::Image;
using Engine::Ui::Label;
using Engine::Ui::Rectangle;
using UiKit::Style;
using UISystems::UIManager;

// Anchors are fractions of the parent, with x from left to right and y from bottom to top. The
// same fraction picks the point of the element that is placed, so a child at kTop moves down with
// a negative y and a child at kBottom moves up with a positive one.
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kMiddle{0.5f, 0.5f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
// Shared by the bottom inset of the pages' window, the bar itself and the tabs in it, so a page
// ends exactly where the bar begins. Change it here rather than in one of those places.
constexpr float kTabBarHeight = 210.0f;
// Room kept free above the pages for the coin pill, which takes 30 units of margin and 100 of
// height, 130 of the 150.
constexpr float kTopBarHeight = 150.0f;

// The coin balance in a screen's top corner, one of the counters the screen manager keeps up
// to date. A long balance takes a smaller size rather than running out of the pill.
void CoinPill(Engine::Component& parent, UIManager& manager) {
    // Anchored to the top right corner, so both offsets are negative to bring the pill inwards. It
    // ignores touches because it is a display and should not swallow taps meant for what lies
    // under it.
    Image& pill = UiKit::Panel("Coins", parent, Style::Panel, {1.0f, 1.0f}, {-30.0f, -30.0f},
                               {330.0f, 100.0f});
    pill.SetCatchesTouches(false);
    UiKit::Picture("Coin", pill, "icons/1.png", {0.0f, 0.5f}, {16.0f, 0.0f}, {76.0f, 76.0f});
    Label& coins = UiKit::Text("Coins", pill, "0", UiKit::kBody, {0.0f, 0.5f}, {104.0f, 0.0f},
                               {210.0f, 80.0f}, true, Engine::Ui::Align::Left);
    coins.SetBestFit(true, UiKit::kSmall - 10.0f, UiKit::kBody);
    coins.SetColor(UiKit::kGold);
    // The manager collects one label per pill: the menu and the shop each add theirs, so both
    // balances can be updated from the same list. Leaving this out would keep the pill at its
    // initial "0".
    manager.coinsTexts.emplace_back(&coins);
}

// Calls a member of a component while it lives.
template <class T>
std::function<void()> Call(T& target, void (T::*method)()) {
    // The callback holds a Ref instead of a bare reference, since a button may outlive the
    // component it calls. If the target is gone by the time of the tap, the callback does nothing.
    // The method must take no arguments and return void.
    Engine::Ref<T> ref(&target);
    return [ref, method] {
        if (ref) {
            ((*ref).*method)();
        }
    };
}

// Gives a callback that deactivates the object rather than destroying it, so the same popup can be
// shown again with its widgets and pointers intact. Like Call, it does nothing once the object is
// gone.
std::function<void()> Hide(Engine::SceneObject& object) {
    Engine::Ref<Engine::SceneObject> ref(&object);
    return [ref] {
        if (ref) {
            ref->SetActive(false);
        }
    };
}

// Builds the hero's picture with a flat shadow at its feet. The shadow is created first so that it
// lies behind the hero. For a size of 440 by 540 it is centred 226.8 units below the given
// position and measures 396 by 96.8.
Engine::Ui::RawImage& HeroView(Engine::Component& parent, glm::vec2 position, glm::vec2 size) {
    Image& stage = UiKit::Picture("Hero Stage", parent, "ui/circle.png", kMiddle,
                                  position + glm::vec2(0.0f, -size.y * 0.42f),
                                  {size.x * 0.9f, size.x * 0.22f});
    // The sprite is a round one; with its aspect kept it could not be squashed into the wide, low
    // ellipse that reads as a shadow on the ground.
    stage.SetPreserveAspect(false);
    stage.SetColor({0.0f, 0.0f, 0.0f, 0.35f});
    auto& view = Engine::Ui::Create<Engine::Ui::RawImage>("Hero View", parent);
    // The view is chosen by name, and the equipment and talents pages both pass through here, so
    // they show the same hero view instead of one each.
    view.SetView(std::string(HeroViewBuilder::kView));
    view.SetCatchesTouches(false);
    view.Rect()->Place(kMiddle, position, size);
    return view;
}

// The text starts empty and the panel is left active; the page that asks for the notice stores the
// returned component and is the one to drive it. Touches pass through, as the notice lies over the
// hero.
LockNotiUI& LockNotice(Engine::Component& parent, glm::vec2 position) {
    Image& panel =
        UiKit::Panel("Lock Notice", parent, Style::Panel, kMiddle, position, {560.0f, 120.0f});
    panel.SetCatchesTouches(false);
    UiKit::Picture("Lock", panel, "ui/lock.png", {0.0f, 0.5f}, {24.0f, 0.0f}, {80.0f, 80.0f});
    auto& notice = panel.Object().AddComponent<LockNotiUI>();
    notice._textNoti = &UiKit::Text("Text", panel, "", UiKit::kBody, {0.0f, 0.5f}, {120.0f, 0.0f},
                                    {420.0f, 100.0f}, true, Engine::Ui::Align::Left);
    return notice;
}

// An icon with a value beside it (hit points, attack, coins).
Label& Stat(Engine::Component& parent, const char* sprite, glm::vec2 anchor, glm::vec2 position,
            float width = 240.0f) {
    // The value is shifted by half its width plus 24, which keeps its left edge at a fixed
    // distance from the icon's centre under a centred anchor, whatever the width. With a width of
    // 180 the shift is 114, and 114 less 90 leaves 24.
    UiKit::Picture(std::string(sprite), parent, sprite, anchor, position, {64.0f, 64.0f});
    return UiKit::Text("Value", parent, "0", UiKit::kBody, anchor,
                       position + glm::vec2(width * 0.5f + 24.0f, 0.0f), {width, 64.0f}, true,
                       Engine::Ui::Align::Left);
}

// The title hangs from the top edge, so y is normally negative. The label is returned because the
// hero pages keep it and use it for the hero's name, while pages with a fixed title ignore it.
Label& PageTitle(Engine::Component& page, const std::string& text, float y = -40.0f) {
    return UiKit::Text("Title", page, text, UiKit::kHeader, kTop, {0.0f, y}, {640.0f, 100.0f},
                       true);
}

// --- the item popup ------------------------------------------------------------------------

InfoItemEquipmentPopup& BuildItemPopup(Engine::Component& menu) {
    // Builds the item popup hidden and fills the component's widget fields. The dimmer is made
    // before the panel so that it lies behind it: a tap on the panel stays there, and a tap
    // outside reaches the dimmer's button. The component is added early because the close
    // callbacks need it as their target.
    Rectangle& root = Engine::Ui::CreateElement(SceneNames::kItemPopup, menu);
    root.Stretch();
    Image& outside = UiKit::Dimmer(root);
    auto& popup = root.Object().AddComponent<InfoItemEquipmentPopup>();
    // A tap beside the panel closes it, as its close button and the back key do.
    outside.Object().AddComponent<Engine::Ui::Button>().Clicked().Add(
        Call(popup, &InfoItemEquipmentPopup::ClosePopup));
    Image& panel = UiKit::Panel("Panel", UiKit::Column(root), Style::Panel, kMiddle, {0.0f, 40.0f},
                                {940.0f, 1340.0f});
    // The cell's size leaves the column from x 300 onwards to the name, rarity and level: it
    // starts at 50 and is 220 wide, so it ends at 270.
    popup.itemlUI =
        &MenuTemplates::BuildItemCell(panel, {0.0f, 1.0f}, {50.0f, -50.0f}, {220.0f, 220.0f});
    popup.nameText = &UiKit::Text("Name", panel, "", UiKit::kHeader, {0.0f, 1.0f}, {300.0f, -50.0f},
                                  {600.0f, 80.0f}, true, Engine::Ui::Align::Left);
    popup.typeText =
        &UiKit::Text("Rarity", panel, "", UiKit::kBody, {0.0f, 1.0f}, {300.0f, -130.0f},
                     {600.0f, 60.0f}, true, Engine::Ui::Align::Left);
    UiKit::Text("Level Caption", panel, "Level", UiKit::kSmall, {0.0f, 1.0f}, {300.0f, -200.0f},
                {140.0f, 50.0f}, false, Engine::Ui::Align::Left)
        .SetColor(UiKit::kMuted);
    popup.LevelText =
        &UiKit::Text("Level", panel, "", UiKit::kBody, {0.0f, 1.0f}, {440.0f, -196.0f},
                     {300.0f, 56.0f}, true, Engine::Ui::Align::Left);
    popup.desText = &UiKit::Text("Description", panel, "", UiKit::kSmall, kTop, {0.0f, -300.0f},
                                 {840.0f, 110.0f}, false, Engine::Ui::Align::Left);
    popup.desText->SetColor(UiKit::kMuted);
    popup.hpText = &Stat(panel, "ui/heart.png", {0.0f, 1.0f}, {90.0f, -450.0f});
    popup.damageText = &Stat(panel, "ui/sword.png", {0.0f, 1.0f}, {500.0f, -450.0f});
    Image& bonusBox =
        UiKit::Panel("Bonuses", panel, Style::PanelLight, kTop, {0.0f, -540.0f}, {860.0f, 460.0f});
    bonusBox.SetCatchesTouches(false);
    popup.bonusItemListUI =
        &MenuTemplates::BuildBonusList(bonusBox, kTop, {0.0f, -20.0f}, {800.0f, 420.0f});
    // The balance and, over the level-up button, its price.
    Label& coins = Stat(panel, "icons/1.png", kBottom, {-330.0f, 236.0f}, 200.0f);
    popup.coinText = &coins;
    // Made with an empty caption and a separate label on top, so that the popup holds a pointer to
    // the wording and can change it; "Equip" is just the starting text. No callback is passed for
    // this button or for the level-up one, the popup merely receives their pointers.
    popup.equipButton = &UiKit::Button("Equip Button", panel, Style::Primary, "", kBottom,
                                       {-220.0f, 60.0f}, {400.0f, 150.0f});
    popup.actionButtonText = &UiKit::Text("Caption", *popup.equipButton, "Equip", UiKit::kHeader,
                                          kMiddle, {0.0f, 4.0f}, {360.0f, 120.0f}, true);
    popup.actionButtonText->SetColor(UiKit::kInk);
    popup.levelUpButton = &UiKit::Button("Level Up Button", panel, Style::Secondary, "", kBottom,
                                         {220.0f, 60.0f}, {400.0f, 150.0f});
    UiKit::Text("Caption", *popup.levelUpButton, "Level up", UiKit::kBody, kTop, {0.0f, -14.0f},
                {360.0f, 60.0f}, true);
    // Groups the coin and the amount so that they move together. Within its 300 units the coin
    // takes 40 to 90 and the amount starts at 100, aligned left so that the gap to the coin stays
    // the same for any number of digits.
    Rectangle& price = Engine::Ui::CreateElement("Price", *popup.levelUpButton);
    price.Place(kBottom, {0.0f, 18.0f}, {300.0f, 60.0f});
    UiKit::Picture("Coin", price, "icons/1.png", {0.0f, 0.5f}, {40.0f, 0.0f}, {50.0f, 50.0f});
    popup.priceText = &UiKit::Text("Value", price, "0", UiKit::kBody, {0.0f, 0.5f}, {100.0f, 0.0f},
                                   {180.0f, 60.0f}, true, Engine::Ui::Align::Left);
    popup.priceText->SetColor(UiKit::kGold);
    // The positive offsets push the button 30 units past the panel's top right corner. The back
    // key is attached to this button, so the key and the tap share one way of closing.
    UiKit::Button(SceneNames::kCloseButton, panel, Style::Danger, "X", {1.0f, 1.0f}, {30.0f, 30.0f},
                  {120.0f, 120.0f}, Call(popup, &InfoItemEquipmentPopup::ClosePopup),
                  UiKit::kHeader)
        .Object()
        .AddComponent<Engine::Ui::KeyShortcut>(ScreensBuilder::kBackKey);
    // Hidden once it is fully built; the popup waits in this state until the equipment screen,
    // which gets this object in MenuBuilder::Build, has an item to show.
    root.Object().SetActive(false);
    return popup;
}

// --- the merge screen ----------------------------------------------------------------------

MergeUI& BuildMergeScreen(Engine::Component& menu, EquipmentUI& equipment) {
    // Builds the merge screen and, nested in it, the popup with the merge's result, both hidden.
    // It needs the finished equipment screen, because the merge component keeps a pointer to it.
    Rectangle& root = Engine::Ui::CreateElement(SceneNames::kMerge, menu);
    root.Stretch();
    Image& outside = UiKit::Dimmer(root);
    Image& panel = UiKit::Panel("Panel", UiKit::Column(root), Style::Panel, kMiddle, {0.0f, 0.0f},
                                {1000.0f, 1760.0f});
    auto& merge = root.Object().AddComponent<MergeUI>();
    // A tap beside the panel leaves it, as Back and the back key do.
    outside.Object().AddComponent<Engine::Ui::Button>().Clicked().Add(
        Call(merge, &MergeUI::OnBackMergeButtonClicked));
    merge.equipmentUI = &equipment;
    // A template for the cells of the item list, which is left empty here; the four slots below
    // are built at once because their number is fixed.
    merge.itemEquipmentTemplate = MenuTemplates::ItemCell();
    PageTitle(panel, "Merge", -30.0f);
    Label& hint = UiKit::Text("Hint", panel, "Three equal items make one of the next rarity",
                              UiKit::kSmall, kTop, {0.0f, -120.0f}, {940.0f, 50.0f});
    hint.SetColor(UiKit::kMuted);
    // One line at any size: on a small screen it would wrap up into the title.
    hint.SetWraps(false);
    hint.SetBestFit(true, 24.0f, UiKit::kSmall);
    // The result above, the three inputs below it.
    const std::array<glm::vec2, 4> places = {glm::vec2(0.0f, -200.0f), glm::vec2(-260.0f, -520.0f),
                                             glm::vec2(0.0f, -520.0f), glm::vec2(260.0f, -520.0f)};
    // Index 0 is the result and 1 to 3 are the inputs, an order that slots and slotsBG share, so
    // places must not be rearranged on its own. The result cell is 230 units wide in a frame of
    // 250, an input 200 in a frame of 220.
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec2 size = i == 0 ? glm::vec2(230.0f) : glm::vec2(200.0f);
        Image& frame = UiKit::Rounded("Slot " + std::to_string(i), panel, {0.0f, 0.0f, 0.0f, 0.35f},
                                      kTop, places[i], size + glm::vec2(20.0f));
        frame.SetCatchesTouches(false);
        merge.slotsBG[i] = &frame.Object();
        // The frame is 20 units larger than the cell and both hang from their top edge, so moving
        // the cell down by 10 centres it. For the result the frame runs from -200 to -450 and the
        // cell from -210 to -440. The cell comes after its frame in order to lie on top of it.
        merge.slots[i] =
            &MenuTemplates::BuildItemCell(panel, kTop, places[i] - glm::vec2(0, 10), size);
    }
    // The result's values beside it.
    merge.hpText = &Stat(panel, "ui/heart.png", kTop, {-390.0f, -280.0f}, 140.0f);
    merge.damageText = &Stat(panel, "ui/sword.png", kTop, {200.0f, -280.0f}, 140.0f);
    merge.mergeButton = &UiKit::Button(SceneNames::kMergeButton, panel, Style::Primary, "Merge",
                                       kTop, {0.0f, -730.0f}, {420.0f, 130.0f},
                                       Call(merge, &MergeUI::OnMergeButtonClicked), UiKit::kHeader);
    // The pointer goes to the grid inside the scroll area, in four columns, which is where the
    // cells for the available items belong.
    merge.availableItemsContent =
        &UiKit::ScrollGrid("Available", panel, kBottom, {0.0f, 200.0f}, {920.0f, 660.0f},
                           MenuTemplates::kCellSize, {16.0f, 16.0f}, 4);
    // This button, its back key and the dimmer outside the panel all go through
    // OnBackMergeButtonClicked, so any clean-up on leaving belongs in that method and not in one
    // of the callers.
    merge.backButton =
        &UiKit::Button("Back Button", panel, Style::Secondary, "Back", kBottom, {0.0f, 40.0f},
                       {360.0f, 130.0f}, Call(merge, &MergeUI::OnBackMergeButtonClicked));
    merge.backButton->Object().AddComponent<Engine::Ui::KeyShortcut>(ScreensBuilder::kBackKey);
    // The result of a merge, over the merge screen.
    Rectangle& done = Engine::Ui::CreateElement(SceneNames::kMergeComplete, root);
    // The result popup is a child of the merge screen and is made after its panel, so it covers
    // the panel and goes away with the screen.
    done.Stretch();
    // Hides the result alone, which returns the player to the merge screen beneath it. The OK
    // button and its back key do the same.
    UiKit::Dimmer(done).Object().AddComponent<Engine::Ui::Button>().Clicked().Add(
        Hide(done.Object()));
    auto& complete = done.Object().AddComponent<MergeCompletePopup>();
    Image& card =
        UiKit::Panel("Panel", done, Style::Panel, kMiddle, {0.0f, 0.0f}, {880.0f, 1300.0f});
    PageTitle(card, "New item!", -30.0f);
    complete.itemlUI = &MenuTemplates::BuildItemCell(card, kTop, {0.0f, -140.0f}, {240.0f, 240.0f});
    complete.nameText = &UiKit::Text("Name", card, "", UiKit::kHeader, kTop, {0.0f, -400.0f},
                                     {800.0f, 80.0f}, true);
    complete.typeText = &UiKit::Text("Rarity", card, "", UiKit::kBody, kTop, {0.0f, -475.0f},
                                     {800.0f, 60.0f}, true);
    complete.hpText = &Stat(card, "ui/heart.png", kTop, {-300.0f, -560.0f}, 160.0f);
    complete.damageText = &Stat(card, "ui/sword.png", kTop, {80.0f, -560.0f}, 160.0f);
    complete.bonusItemListUI =
        &MenuTemplates::BuildBonusList(card, kTop, {0.0f, -630.0f}, {780.0f, 420.0f});
    UiKit::Button(SceneNames::kOkButton, card, Style::Primary, "OK", kBottom, {0.0f, 40.0f},
                  {360.0f, 140.0f}, Hide(done.Object()), UiKit::kHeader)
        .Object()
        .AddComponent<Engine::Ui::KeyShortcut>(ScreensBuilder::kBackKey);
    merge.mergeCompletePopup = &complete;
    // Deactivated separately from the merge screen. With just the root hidden, opening the merge
    // screen would bring up the result popup along with it.
    done.Object().SetActive(false);
    root.Object().SetActive(false);
    return merge;
}

// --- pages -----------------------------------------------------------------------------------

EquipmentUI& BuildEquipmentPage(Rectangle& page) {
    // Builds the hero's equipment: the hero in the middle, three slots on either side and the bag
    // below. The two popup fields stay unset here and are filled at the end of MenuBuilder::Build,
    // because those popups have to be created over the tab bar.
    auto& screen = page.Object().AddComponent<EquipmentUI>();
    screen.heroNameText = &PageTitle(page, "Hero", -20.0f);
    screen.prevHeroButton =
        &UiKit::Button("Previous Hero", page, Style::Secondary, "", kTop, {-400.0f, -10.0f},
                       {130.0f, 130.0f}, Call(screen, &EquipmentUI::PrevHero));
    UiKit::Picture("Arrow", *screen.prevHeroButton, "ui/arrow_left.png", kMiddle, {0, 0},
                   {80.0f, 80.0f});
    screen.nextHeroButton =
        &UiKit::Button("Next Hero", page, Style::Secondary, "", kTop, {400.0f, -10.0f},
                       {130.0f, 130.0f}, Call(screen, &EquipmentUI::NextHero));
    UiKit::Picture("Arrow", *screen.nextHeroButton, "ui/arrow_right.png", kMiddle, {0, 0},
                   {80.0f, 80.0f});
    screen.hpText = &Stat(page, "ui/heart.png", kTop, {-250.0f, -160.0f}, 180.0f);
    screen.attackText = &Stat(page, "ui/sword.png", kTop, {90.0f, -160.0f}, 180.0f);
    screen.heroImage = &HeroView(page, {0.0f, 250.0f}, {440.0f, 540.0f});
    screen.lockNotiUI = &LockNotice(page, {0.0f, 60.0f});
    // Three rows of slots, 195 units apart, at y 460, 265 and 70, with x -390 on the left and 390
    // on the right. The inner edges of the holes lie at 292 from the centre, which clears the 440
    // wide hero view, whose edges are at 220.
    for (size_t i = 0; i < 3; ++i) {
        const float y = 460.0f - static_cast<float>(i) * 195.0f;
        for (int side = 0; side < 2; ++side) {
            const glm::vec2 place(side == 0 ? -390.0f : 390.0f, y);
            Image& hole = UiKit::Rounded("Slot", page, {0.0f, 0.0f, 0.0f, 0.35f}, kMiddle, place,
                                         {196.0f, 196.0f});
            // The hole is a dark backing for an empty slot; the cell created over it is what
            // should receive the tap.
            hole.SetCatchesTouches(false);
            ItemEquipmentUI& cell =
                MenuTemplates::BuildItemCell(page, kMiddle, place, MenuTemplates::kCellSize);
            (side == 0 ? screen.leftSlots : screen.rightSlots)[i] = &cell;
        }
    }
    // The bag fills from 20 to 620 above the page's bottom edge, and its caption and the merge
    // button sit just above that, at 630 and 632. Move them together if the height changes.
    screen.equipmentListContent =
        &UiKit::ScrollGrid("Bag", page, kBottom, {0.0f, 20.0f}, {1020.0f, 600.0f},
                           MenuTemplates::kCellSize, {14.0f, 14.0f}, 5);
    screen.itemEquipmentTemplate = MenuTemplates::ItemCell();
    UiKit::Text("Bag Caption", page, "Bag", UiKit::kBody, kBottom, {-400.0f, 630.0f},
                {200.0f, 60.0f}, true, Engine::Ui::Align::Left);
    // Opens the merge screen through the equipment component. Its mergePopup is set later in the
    // same build pass, so the callback is wired before its popup exists but cannot be tapped until
    // both are there.
    UiKit::Button(SceneNames::kMergeButton, page, Style::Primary, "Merge", kBottom,
                  {380.0f, 632.0f}, {240.0f, 116.0f}, Call(screen, &EquipmentUI::OpenPoupMerge));
    return screen;
}

// Builds one talent's card and returns it for the page to store by index. The kind is used just as
// the visible name; nothing in the card records which talent it stands for, so the page's order
// carries that meaning.
TalentCardUI& BuildTalentCard(Engine::Component& page, const char* kind, const char* icon,
                              glm::vec2 position) {
    const glm::vec2 size(320.0f, 640.0f);
    Image& active = UiKit::Panel("Card", page, Style::PanelLight, kBottom, position, size);
    auto& card = active.Object().AddComponent<TalentCardUI>();
    // Two overlays of equal size, 304 by 624, leave a border of 8 units around them. They are the
    // two states of the card, and both are left active here, so the component has to pick one.
    // They ignore touches so as not to block the upgrade button.
    card.bgActiveImage = &UiKit::Rounded("Affordable", active, {0.95f, 0.64f, 0.23f, 0.18f},
                                         kMiddle, {0, 0}, size - glm::vec2(16.0f));
    card.bgUnactiveImage = &UiKit::Rounded("Short", active, {0.0f, 0.0f, 0.0f, 0.25f}, kMiddle,
                                           {0, 0}, size - glm::vec2(16.0f));
    card.bgActiveImage->SetCatchesTouches(false);
    card.bgUnactiveImage->SetCatchesTouches(false);
    Image& circle = UiKit::Picture("Icon Circle", active, "ui/circle_frame.png", kTop,
                                   {0.0f, -40.0f}, {190.0f, 190.0f});
    card.iconImage = &UiKit::Picture("Icon", circle, icon, kMiddle, {0, 0}, {120.0f, 120.0f});
    card.nameText = &UiKit::Text("Name", active, kind, UiKit::kHeader, kTop, {0.0f, -235.0f},
                                 {300.0f, 80.0f}, true);
    card.levelText =
        &UiKit::Text("Level", active, "Lv.0", UiKit::kBody, kTop, {0.0f, -300.0f}, {300.0f, 60.0f});
    card.levelText->SetColor(UiKit::kMuted);
    card.bonusText = &UiKit::Text("Bonus", active, "+0", UiKit::kHeader, kTop, {0.0f, -358.0f},
                                  {300.0f, 80.0f}, true);
    card.effectText =
        &UiKit::Text("Effect", active, "", UiKit::kSmall, kTop, {0.0f, -420.0f}, {300.0f, 50.0f});
    card.effectText->SetColor(UiKit::kMuted);
    card.bonusText->SetColor({0.62f, 0.83f, 0.42f, 1.0f});
    // As with the hero arrows on this page, no callback is passed here; the button's pointer is
    // handed over and the wiring is left to the components.
    card.upgradeButton = &UiKit::Button("Upgrade Button", active, Style::Primary, "", kBottom,
                                        {0.0f, 30.0f}, {280.0f, 130.0f});
    UiKit::Picture("Coin", *card.upgradeButton, "icons/1.png", {0.0f, 0.5f}, {30.0f, 0.0f},
                   {64.0f, 64.0f});
    card.priceText = &UiKit::Text("Price", *card.upgradeButton, "0", UiKit::kHeader, {0.0f, 0.5f},
                                  {100.0f, 4.0f}, {170.0f, 90.0f}, true);
    card.priceText->SetColor(UiKit::kInk);
    return card;
}

// Mirrors the equipment page's header, but its arrow buttons are handed over without callbacks,
// whereas the equipment page binds its own to PrevHero and NextHero here in the builder.
void BuildTalentsPage(Rectangle& page) {
    auto& screen = page.Object().AddComponent<TalentsUI>();
    screen.heroNameText = &PageTitle(page, "Hero", -20.0f);
    screen.prevHeroButton = &UiKit::Button("Previous Hero", page, Style::Secondary, "", kTop,
                                           {-400.0f, -10.0f}, {130.0f, 130.0f});
    UiKit::Picture("Arrow", *screen.prevHeroButton, "ui/arrow_left.png", kMiddle, {0, 0},
                   {80.0f, 80.0f});
    screen.nextHeroButton = &UiKit::Button("Next Hero", page, Style::Secondary, "", kTop,
                                           {400.0f, -10.0f}, {130.0f, 130.0f});
    UiKit::Picture("Arrow", *screen.nextHeroButton, "ui/arrow_right.png", kMiddle, {0, 0},
                   {80.0f, 80.0f});
    UiKit::Text("Caption", page, "Talents", UiKit::kBody, kTop, {0.0f, -120.0f}, {600.0f, 60.0f})
        .SetColor(UiKit::kMuted);
    HeroView(page, {0.0f, 250.0f}, {440.0f, 560.0f});
    screen.lockNotiUI = &LockNotice(page, {0.0f, 40.0f});
    screen.coinText = &Stat(page, "icons/1.png", kBottom, {-120.0f, 720.0f}, 200.0f);
    // The index is the talent's identity: 0 is attack, 1 is HP and 2 is defense. The cards are 320
    // wide and 340 apart, so they leave gaps of 20 and span from -500 to 500.
    screen.talentCards[0] = &BuildTalentCard(page, "Attack", "ui/sword.png", {-340.0f, 40.0f});
    screen.talentCards[1] = &BuildTalentCard(page, "HP", "ui/heart.png", {0.0f, 40.0f});
    screen.talentCards[2] = &BuildTalentCard(page, "Defense", "ui/shield.png", {340.0f, 40.0f});
}

// Builds the home page. It takes the tab menu by reference and stores its address, which works
// although the tabs themselves are added later.
void BuildHomePage(Rectangle& page, UIManager& manager, TabMenu& tabs) {
    auto& home = page.Object().AddComponent<MenuLevel>();
    home.tabMenu = &tabs;
    // One picture per authored chapter (the art tool draws them from levels.json).
    const int chapters = std::max<int>(
        1, static_cast<int>(Korvex::GameContent::Current().levelsDatabase.levels.size()));
    // There is at least one background even when no levels are loaded, so the page is never bare.
    // The list index is the chapter's index and also the number in the picture's file name. Only
    // the first starts active.
    for (int i = 0; i < chapters; ++i) {
        Image& background = UiKit::Picture("Background " + std::to_string(i), page,
                                           "backgrounds/chapter_" + std::to_string(i) + ".png",
                                           kMiddle, {0, 0}, {0, 0});
        // The picture is created with no size and then stretched over the page. Keeping its aspect
        // would leave bars on pages of another shape.
        background.SetPreserveAspect(false);
        background.Rect()->Stretch();
        background.Object().SetActive(i == 0);
        home.backgrounds.emplace_back(&background.Object());
    }
    Image& banner =
        UiKit::Panel("Chapter Banner", page, Style::Panel, kTop, {0.0f, -60.0f}, {760.0f, 190.0f});
    banner.SetCatchesTouches(false);
    home.textLevel = &UiKit::Text("Chapter", banner, "Chapter 1", UiKit::kTitle, kMiddle,
                                  {0.0f, 22.0f}, {720.0f, 120.0f}, true);
    home.textChapterName = &UiKit::Text("Chapter Name", banner, "", UiKit::kSmall, kMiddle,
                                        {0.0f, -62.0f}, {720.0f, 50.0f});
    home.textChapterName->SetColor(UiKit::kMuted);
    // Names go in the same order as the backgrounds, so one index serves both lists. With no
    // levels there is still one background but no name, so check this list's size before indexing
    // it.
    for (const auto& chapter : Korvex::GameContent::Current().levelsDatabase.levels) {
        home.chapterNames.push_back(chapter.name);
    }
    Rectangle& strip = Engine::Ui::CreateElement("Cups", page);
    strip.Place(kTop, {0.0f, -290.0f}, {900.0f, 160.0f});
    auto& row = strip.Object().AddComponent<Engine::Ui::HorizontalLayout>();
    row.SetSpacing(22.0f);
    row.SetChildAlignment(Engine::Ui::Align::Center);
    // The strip is left empty with a layout that centres and spaces its children, so cups made
    // from the template need no positions of their own.
    home.cupContainer = &strip;
    home.cupTemplate = MenuTemplates::Cup();
    Engine::Ref<UIManager> screens(&manager);
    // Play goes through RetryButtonCallback, so a change to how a retry starts a run changes this
    // button too.
    UiKit::Button(SceneNames::kPlayButton, page, Style::Primary, "Play", kBottom, {0.0f, 330.0f},
                  {560.0f, 190.0f}, Call(manager, &UIManager::RetryButtonCallback), UiKit::kTitle);
    UiKit::Button(SceneNames::kShopButton, page, Style::Secondary, "Shop", kBottom,
                  {-200.0f, 110.0f}, {360.0f, 150.0f}, Call(manager, &UIManager::SetShop),
                  UiKit::kHeader);
    UiKit::Button("Settings Button", page, Style::Secondary, "Settings", kBottom, {200.0f, 110.0f},
                  {360.0f, 150.0f}, Call(manager, &UIManager::SetSettingsOnMenu), UiKit::kHeader);
    // The cup strip is built each time the menu shows, from the stored progress.
}

// --- the tab bar -----------------------------------------------------------------------------

TabButton BuildTab(Engine::Component& bar, int index, const char* caption, const char* icon) {
    // The tabs share the bar's 1080 units equally: five tabs get 216 each, and the tab at index 3
    // starts at 648. The 1080 must match the width of the bar made in MenuBuilder::Build.
    const float width = 1080.0f / TabMenu::kTabCount;
    auto& hit = Engine::Ui::Create<Image>(SceneNames::Tab(index), bar);
    // Fully transparent, because it serves as the touch area for the whole tab. The two panels
    // above it ignore touches, so the tap target keeps its size whichever of them is showing.
    hit.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    hit.Rect()->Place({0.0f, 0.5f}, {width * static_cast<float>(index), 0.0f},
                      {width, kTabBarHeight});
    TabButton tab;
    tab.button = &hit.Object().AddComponent<Engine::Ui::Button>();
    Image& off = UiKit::Panel("Unselected", hit, Style::Secondary, kMiddle, {0, 0},
                              {width - 12.0f, kTabBarHeight - 24.0f});
    off.SetCatchesTouches(false);
    // Eight units wider than the unselected look, 24 taller and raised by 16, so the chosen tab
    // stands out of the bar. It starts inactive, which makes every tab look unselected until the
    // tab menu picks one.
    Image& on = UiKit::Panel("Selected", hit, Style::Primary, kMiddle, {0, 16.0f},
                             {width - 4.0f, kTabBarHeight});
    on.SetCatchesTouches(false);
    on.Object().SetActive(false);
    tab.unselected = &off.Object();
    tab.selected = &on.Object();
    // Icon and caption come after both panels and belong to the touch area, so they stay visible
    // on top when the look switches.
    UiKit::Picture("Icon", hit, icon, kMiddle, {0.0f, 24.0f}, {96.0f, 96.0f});
    UiKit::Text("Caption", hit, caption, UiKit::kSmall, kMiddle, {0.0f, -58.0f}, {width, 50.0f},
                true);
    return tab;
}

}  // namespace

// Fills the given menu in one pass. The order decides what covers what: the night background, then
// the pages and the tab bar, then the popups. It also satisfies the links between parts, since the
// tab menu must exist before the home page and the equipment page before the merge screen.
void MenuBuilder::Build(Engine::Ui::CanvasGroup& menu, UIManager& manager) {
    // Each page has a title of its own, over an opaque night.
    if (Engine::SceneObject* title = UiKit::Column(menu).Object().FindChild("Title")) {
        title->SetActive(false);
    }
    Image& night = UiKit::Rounded("Night", menu, UiKit::kNight, kMiddle, {0, 0}, {0, 0});
    night.SetSprite("");
    // Stretched over the menu itself and not over the scaled frame below, so the background still
    // reaches the edges when the frame is scaled down.
    night.Rect()->Stretch();
    // The pages and the tab bar keep to the edges; scaled whole on a short (landscape) canvas.
    Rectangle& content = UiKit::Frame(menu);
    // The coin balance in the top corner.
    CoinPill(content, manager);

    // The pages' window between the top bar and the tab bar, and the strip that slides in it.
    Rectangle& window = Engine::Ui::CreateElement(SceneNames::kPages, content);
    // Insets the window by the two bar heights, 150 at the top and 210 at the bottom. Clipping
    // hides the pages that have slid out sideways, which would otherwise show beyond the window.
    window.Stretch(0.0f, 0.0f, kTopBarHeight, kTabBarHeight);
    window.SetClipsChildren(true);
    Rectangle& strip = Engine::Ui::CreateElement("Strip", window);
    strip.Stretch();
    // The tab menu sits on the fixed window and moves the strip inside it; placed on the strip it
    // would travel with the pages.
    auto& tabs = window.Object().AddComponent<TabMenu>();
    tabs.content = &strip;
    // The position in this list is the tab's index, shared with kCaptions and kIcons and with the
    // fixed indices 1, 2 and 3 below, so reorder them together. "Page Soon" occurs twice, so a
    // search by name cannot tell those two pages apart.
    static constexpr std::array<const char*, TabMenu::kTabCount> kNames = {
        "Page Soon", SceneNames::kPageEquipment, "Page Home", SceneNames::kPageTalents,
        "Page Soon"};
    std::array<Rectangle*, TabMenu::kTabCount> pages{};
    // Each page fills the strip, so at this point they lie on top of one another; nothing here
    // spreads them out sideways. The tab menu gets them in index order to place them.
    for (size_t i = 0; i < pages.size(); ++i) {
        Rectangle& page = Engine::Ui::CreateElement(kNames[i], strip);
        page.Stretch();
        tabs.tabContents[i] = &page;
        pages[i] = &page;
    }
    EquipmentUI& equipment = BuildEquipmentPage(*pages[1]);
    BuildHomePage(*pages[2], manager, tabs);
    BuildTalentsPage(*pages[3]);
    // Shown by its tab only: opening it asks for its tutorial step.
    pages[3]->Object().SetActive(false);
    // The first and last tabs are placeholders with nothing but a title.
    for (size_t i : {size_t(0), size_t(4)}) {
        PageTitle(*pages[i], "Coming soon", -300.0f);
    }

    Image& bar = UiKit::Panel(SceneNames::kTabBar, content, Style::Panel, {0.5f, 0.0f}, {0, 0},
                              {1080.0f, kTabBarHeight});
    // The tabs' captions are the pages' names without "Page ".
    static constexpr std::array<const char*, TabMenu::kTabCount> kCaptions = {
        "Soon", "Equipment", "Home", "Talents", "Soon"};
    static constexpr std::array<const char*, TabMenu::kTabCount> kIcons = {
        "ui/tab_soon.png", "ui/tab_equipment.png", "ui/tab_home.png", "ui/tab_talents.png",
        "ui/tab_soon.png"};
    for (int i = 0; i < TabMenu::kTabCount; ++i) {
        TabButton tab =
            BuildTab(bar, i, kCaptions[static_cast<size_t>(i)], kIcons[static_cast<size_t>(i)]);
        // The page is linked before the tab is added, because push_back stores a copy and a later
        // change to the local would not reach it. The loop keeps tabs in the same order as
        // tabContents.
        tab.tabContent = &pages[static_cast<size_t>(i)]->Object();
        tabs.tabs.push_back(tab);
    }

    // Over the whole menu, tab bar included: the popups are modal.
    equipment.infoItemEquipmentPopup = &BuildItemPopup(menu).Object();
    // Parented to the menu and not to the scaled content frame, and created after it, which is
    // what puts both popups over the tab bar.
    equipment.mergePopup = &BuildMergeScreen(menu, equipment).Object();
}

namespace {

// Used for a row's height and for the step between rows, so a taller row also moves the ones below
// it.
constexpr float kStatRowHeight = 136.0f;

// Builds one row for a stat and copies its type, price and value into the component, so that a
// purchase works from the component alone. Level, effect and price begin as placeholders, and
// their labels are handed over to be filled in.
UIShopBtn& BuildStatRow(Engine::Component& panel, const ShopContent::StatButton& data, float y) {
    Image& row = UiKit::Panel(std::string("Stat ") + std::string(ToString(data._type)), panel,
                              Style::PanelLight, kTop, {0.0f, y}, {920.0f, kStatRowHeight});
    row.SetCatchesTouches(false);
    auto& button = row.Object().AddComponent<UIShopBtn>();
    button._type = data._type;
    button._price = data._price;
    button._value = data._value;
    UiKit::Text("Name", row, ShopContent::StatCaption(data._type), UiKit::kBody, {0.0f, 0.5f},
                {40.0f, 30.0f}, {250.0f, 60.0f}, true, Engine::Ui::Align::Left);
    button._textLevel =
        &UiKit::Text("Level", row, "Lv 1", UiKit::kSmall, {0.0f, 0.5f}, {300.0f, 30.0f},
                     {200.0f, 50.0f}, false, Engine::Ui::Align::Left);
    button._textLevel->SetColor(UiKit::kMuted);
    button._textEffect =
        &UiKit::Text("Effect", row, "", UiKit::kSmall, {0.0f, 0.5f}, {40.0f, -32.0f},
                     {560.0f, 50.0f}, false, Engine::Ui::Align::Left);
    button._textEffect->SetColor(UiKit::kGold);
    Engine::Ui::Button& buy =
        UiKit::Button("Buy Button", row, Style::Primary, "", {1.0f, 0.5f}, {-20.0f, 0.0f},
                      {300.0f, 108.0f}, Call(button, &UIShopBtn::Buy));
    // Puts the buy button and its contents in one group, so the coin and the price can change
    // appearance together with the button.
    buy.Object().AddComponent<Engine::Ui::CanvasGroup>();
    button._buyButton = &buy;
    UiKit::Picture("Coin", buy, "icons/1.png", {0.0f, 0.5f}, {40.0f, 0.0f}, {60.0f, 60.0f});
    button._textPrice = &UiKit::Text("Price", buy, "0", UiKit::kHeader, {0.0f, 0.5f},
                                     {100.0f, 4.0f}, {180.0f, 90.0f}, true);
    button._textPrice->SetColor(UiKit::kInk);
    return button;
}

}  // namespace

// Fills the shop with stat rows at the top and the collectables at the bottom, and returns the
// close button so the caller can use it further. The stat controller sits on the shop itself, and
// the collectables manager on its own panel.
Engine::Ui::Button& MenuBuilder::BuildShop(Rectangle& shop, UIManager& manager) {
    // Its parts keep to the edges; scaled whole on a short (landscape) canvas.
    Rectangle& frame = UiKit::Frame(shop);
    const ShopContent& content = ShopContent::Current();
    UiKit::Text("Title", frame, "Shop", UiKit::kTitle, kTop, {0.0f, -40.0f}, {800.0f, 130.0f},
                true);
    CoinPill(frame, manager);

    // Stat levels.
    auto& stats = shop.Object().AddComponent<ShopCtr>();
    // Rows start at -170 and step down by 136 plus 10, so the next ones are at -316 and -462. They
    // are not in a scroll area: further stats in the content move towards the collectables panel,
    // which rises from the bottom.
    float y = -170.0f;
    for (const auto& data : content.statButtons) {
        stats.uIShopBtns.emplace_back(&BuildStatRow(frame, data, y));
        y -= kStatRowHeight + 10.0f;
    }

    // Collectables: the grid, the preview and the random unlock.
    Image& panel = UiKit::Panel(SceneNames::kCollectables, frame, Style::Panel, kBottom,
                                {0.0f, 220.0f}, {1000.0f, 930.0f});
    auto& unlocks = panel.Object().AddComponent<UISystems::ShopManager>();
    unlocks.uiManager = &manager;
    unlocks.itemPrice = content.itemPrice;
    unlocks.lockedSprite = "ui/frame_0.png";
    unlocks.unlockedSprite = "ui/frame_5.png";
    unlocks.randomSound = "sfx_ui_shop_hop";
    unlocks.unlockedItemSound = "sfx_ui_shop_unlock";
    Rectangle& preview = Engine::Ui::CreateElement("Preview", panel);
    preview.Place(kTop, {-250.0f, -60.0f}, {420.0f, 420.0f});
    unlocks.rotatingItemParent = &preview;
    Rectangle& grid = Engine::Ui::CreateElement("Items", panel);
    // Three cells of 150 and two gaps of 12 take 474 of the 500 units, both across and down, so
    // nine items fit. More would need smaller cells or a larger area.
    grid.Place(kTop, {230.0f, -40.0f}, {500.0f, 500.0f});
    auto& layout = grid.Object().AddComponent<Engine::Ui::GridLayout>();
    layout.SetCellSize({150.0f, 150.0f});
    layout.SetSpacing({12.0f, 12.0f});
    layout.SetColumns(3);
    unlocks.buttonsParent = &grid;
    // Each pass adds one sprite, one grid cell and one preview, so index i means the same item in
    // all three. Skipping an item in one of them would pair cells with the wrong pictures.
    for (size_t i = 0; i < content.items.size(); ++i) {
        const ShopContent::Item& item = content.items[i];
        unlocks.itemsSprites.push_back(item.picture);
        // Inside the loop this name hides the outer frame, which the close button after the loop
        // still uses as its parent.
        auto& frame = Engine::Ui::Create<Image>("Item " + std::to_string(i), grid);
        frame.SetColor({0.55f, 0.62f, 0.75f, 1.0f});
        frame.Rect()->SetSize({150.0f, 150.0f});
        frame.Object().AddComponent<Engine::Ui::Button>();
        auto& cell = frame.Object().AddComponent<UISystems::ShopButton>();
        cell.containerImage = &frame;
        cell.itemImage =
            &UiKit::Picture("Picture", frame, item.picture, kMiddle, {0, 0}, {104.0f, 104.0f});
        // At 166 units the outline reaches 8 past each edge of the 150 cell, so it shows around
        // the cell. It ignores touches to leave them to the cell's button.
        Image& outline = UiKit::Rounded("Outline", frame, {1.0f, 1.0f, 1.0f, 0.15f}, kMiddle,
                                        {0, 0}, {166.0f, 166.0f});
        outline.SetSprite("ui/outline.png");
        outline.SetCatchesTouches(false);
        cell.contour = &outline;
        Image& shown = UiKit::Picture("Preview " + std::to_string(i), preview, item.preview,
                                      kMiddle, {0, 0}, {400.0f, 400.0f});
        // One preview is visible at a time, starting with the first item. The item's name is a
        // child of its picture, so switching the picture switches the name as well.
        shown.Object().SetActive(i == 0);
        UiKit::Text("Name", shown, item.name, UiKit::kBody, kBottom, {0.0f, -70.0f},
                    {420.0f, 60.0f}, true);
    }
    // The cast picks the UnlockItem that takes no arguments and returns nothing, the form Call
    // accepts. The caption is left empty because the text, the coin and the price are placed
    // separately on the button.
    unlocks.unlockRandomButton = &UiKit::Button(
        "Unlock Button", panel, Style::Primary, "", kBottom, {0.0f, 160.0f}, {640.0f, 140.0f},
        Call(unlocks,
             static_cast<void (UISystems::ShopManager::*)()>(&UISystems::ShopManager::UnlockItem)));
    UiKit::Text("Caption", *unlocks.unlockRandomButton, "Unlock random", UiKit::kBody, {0.0f, 0.5f},
                {30.0f, 4.0f}, {390.0f, 70.0f}, true)
        .SetColor(UiKit::kInk);
    UiKit::Picture("Coin", *unlocks.unlockRandomButton, "icons/1.png", {1.0f, 0.5f},
                   {-150.0f, 0.0f}, {56.0f, 56.0f});
    unlocks.unlockRandomPriceText =
        &UiKit::Text("Price", *unlocks.unlockRandomButton, "0", UiKit::kHeader, {1.0f, 0.5f},
                     {-24.0f, 4.0f}, {110.0f, 80.0f}, true);
    unlocks.unlockRandomPriceText->SetColor(UiKit::kInk);
    // As on the stat rows, the group lets the button's caption, coin and price change appearance
    // as one.
    unlocks.unlockRandomButton->Object().AddComponent<Engine::Ui::CanvasGroup>();
    unlocks.collectionText = &UiKit::Text("Collection", panel, "", UiKit::kSmall, kBottom,
                                          {0.0f, 320.0f}, {940.0f, 56.0f}, false);
    unlocks.collectionText->SetColor(UiKit::kMuted);
    // Closing is left to the manager's CloseShop and not done by hiding the shop here, so the
    // manager stays in charge of which screen is showing.
    return UiKit::Button(SceneNames::kCloseButton, frame, Style::Secondary, "Close", kBottom,
                         {0.0f, 50.0f}, {400.0f, 140.0f}, Call(manager, &UIManager::CloseShop),
                         UiKit::kHeader);
}

}  // namespace Lanehold
