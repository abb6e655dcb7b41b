/*
 * Builds three screens in code: the card choice of a level-up, the pause menu with its leave
 * question, and the panel for a new hero. Each Build function adds a controller to the screen's
 * object, makes the widgets and stores references to them in that controller; what varies in play
 * starts empty or hidden. Buttons made here call their targets through Refs that are tested at
 * each press. The card and pause screens share the star row, and the pause lists take
 * LearnedSkillCell as the template for their cells.
 */
#include "game/scene/SkillScreens.h"

#include <string>

#include "engine/core/LayerTable.h"
#include "engine/core/SceneObject.h"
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
#include "game/gameplay/ui/UIElemental.h"
#include "game/scene/HeroViewBuilder.h"
#include "game/scene/SceneNames.h"
#include "game/scene/ScreensBuilder.h"
#include "game/scene/UiKit.h"
#include "game/template/core/UIManager.h"
#include "game/template/menu/UIStarCtr.h"
#include "game/template/screens/ListViewItem.h"
#include "game/template/screens/ListViewManager.h"
#include "game/template/screens/MenuGame.h"
#include "game/template/screens/SkillCardUI.h"
#include "game/template/screens/UIMenuPause.h"
#include "game/template/screens/UIRewardHero.h"

namespace Lanehold {

namespace {

using Engine::Ui::Image;
using Engine::Ui::Label;
using Engine::Ui::Rectangle;
using UiKit::Style;

// Anchors as fractions of the parent, with y counted upwards: an offset from kTop is negative to
// go down, one from kBottom positive to go up.
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kMiddle{0.5f, 0.5f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};

// A tall card: a header in the skill type's colour with the name, the icon in a circle with
// the element badge, the hero mark, the stars and the text.
constexpr glm::vec2 kCardSize{320.0f, 660.0f};
// Three cards and two gaps span 3 * 320 + 2 * 20 = 1000, the width of the Learned panel above
// them.
constexpr float kCardGap = 20.0f;
constexpr float kStarSize = 48.0f;

// Stops the image from catching touches and hands the same image back, so the call can wrap the
// creation of a panel in one expression.
Image& Quiet(Image& image) {
    image.SetCatchesTouches(false);
    return image;
}

// Five stars in a row, each over a dim one, on `parent` at `y` from its top.
UIStarCtr& StarRow(Engine::Component& parent, float y, float size,
                   std::vector<Engine::Ref<Image>>& stars) {
    Rectangle& row = Engine::Ui::CreateElement("Stars", parent);
    row.Place(kTop, {0.0f, y}, {size * 6.0f, size});
    auto& ctr = row.Object().AddComponent<UIStarCtr>();
    for (int i = 0; i < SkillScreens::kStars; ++i) {
        // Centres the row on the third star, which ties the 2 to kStars being 5. At size 48 the
        // step is 52.8, so the stars sit at -105.6, -52.8, 0, 52.8 and 105.6.
        const glm::vec2 at{(static_cast<float>(i) - 2.0f) * size * 1.1f, 0.0f};
        UiKit::Picture("Star Slot", row, "ui/star_off.png", kMiddle, at, glm::vec2(size));
        Image& star = UiKit::Picture("Star", row, "ui/star.png", kMiddle, at, glm::vec2(size));
        // Only the lit star is hidden; the dim slot under it stays, so an unearned star still
        // shows its place.
        star.Object().SetActive(false);
        // Each star goes into two lists in the same left-to-right order, the controller's own and
        // the caller's.
        ctr.starImages.emplace_back(&star);
        stars.emplace_back(&star);
    }
    return ctr;
}

// Builds one card and links its parts into SkillCardUI. The index must be 0 to 2: it picks the key
// from kCardKeys unchecked, and it places the card at -340, 0 or 340 from the middle. The caller
// sets menuGame afterwards.
SkillCardUI& BuildCard(Engine::Component& parent, int index,
                       const std::shared_ptr<const Korvex::ConfigElemental>& elements) {
    const std::string name = "Card " + std::to_string(index + 1);
    // The card face takes its type's colour; the dark body leaves it showing as the header
    // and a rim.
    Image& face = UiKit::Rounded(
        name, parent, UiKit::kWhite, kMiddle,
        {(static_cast<float>(index) - 1.0f) * (kCardSize.x + kCardGap), -40.0f}, kCardSize);
    Engine::SceneObject& root = face.Object();
    auto& button = root.AddComponent<Engine::Ui::Button>();
    root.AddComponent<Engine::Ui::KeyShortcut>(
        ScreensBuilder::kCardKeys[static_cast<size_t>(index)]);
    auto& card = root.AddComponent<SkillCardUI>();
    card.cardButton = &button;
    card.backgroundImage = &face;

    // The body is 304 by 532 and starts 8 above the bottom edge, so the face shows as an 8 wide
    // rim and a 120 high header. The name below, 100 high and 12 down, fits in that header.
    Quiet(UiKit::Panel("Body", face, Style::Panel, kBottom, {0.0f, 8.0f},
                       {kCardSize.x - 16.0f, kCardSize.y - 128.0f}));
    Label& title = UiKit::Text("Name", face, "", UiKit::kBody, kTop, {0.0f, -12.0f},
                               {kCardSize.x - 24.0f, 100.0f}, true);
    title.SetBestFit(true, 30.0f, UiKit::kBody);
    card.nameText = &title;

    Image& well = UiKit::Picture("Icon Frame", face, "ui/circle_frame.png", kTop, {0.0f, -140.0f},
                                 {200.0f, 200.0f});
    Image& icon = UiKit::Picture("Icon", well, "", kMiddle, {0.0f, 0.0f}, {168.0f, 168.0f});
    // Shown once its picture has loaded: never a blank square.
    icon.Object().SetActive(false);
    card.iconImage = &icon;

    // The element of the hero a card summons, on the frame's upper right.
    Rectangle& badge = Engine::Ui::CreateElement("Element", well);
    // Hung from the frame's upper right corner and pushed 8 outwards both ways, so it juts over
    // the rim and covers less of the icon.
    badge.Place({1.0f, 1.0f}, {8.0f, 8.0f}, {72.0f, 72.0f});
    Image& elementIcon = UiKit::Picture("Icon", badge, "", kMiddle, {0.0f, 0.0f}, {72.0f, 72.0f});
    auto& elemental = badge.Object().AddComponent<UIElemental>();
    elemental.rectTransform = &badge;
    elemental.elementIcon = &elementIcon;
    elemental.configElemental = elements;
    badge.Object().SetActive(false);
    card.uIElemental = &elemental;

    Image& mark = Quiet(
        UiKit::Rounded("Hero Mark", face, UiKit::kGold, kTop, {0.0f, -318.0f}, {150.0f, 52.0f}));
    Label& markText = UiKit::Text("Text", mark, "HERO", UiKit::kSmall, kMiddle, {0.0f, 2.0f},
                                  {150.0f, 52.0f}, true);
    markText.SetColor(UiKit::kInk);
    mark.Object().SetActive(false);
    // The card holds the mark's object and not its image, so switching it on or off takes the HERO
    // text along.
    card.notiImage = &mark.Object();

    // StarRow fills the card's starImages as well as the controller's. The row spans 384 to 432
    // below the card's top and the 72 high evolved star 372 to 444, so both are centred on 408 and
    // occupy the same place.
    card.uIStarCtr = &StarRow(face, -384.0f, kStarSize, card.starImages);
    Image& evo = UiKit::Picture("Evolved Star", face, "ui/evo_star.png", kTop, {0.0f, -372.0f},
                                {72.0f, 72.0f});
    evo.Object().SetActive(false);
    card.evoStarImage = &evo;
    // The evolved star is a child of the face, not of the row, so hiding groupStar, the row's
    // object, leaves it untouched. Both the card and the star controller refer to it.
    card.uIStarCtr->evoStarImage = &evo;
    card.uIStarCtr->groupStar = &card.uIStarCtr->Object();

    // Between the stars and the element line; a description that wraps to a third line (narrow
    // windows round small text up) takes a smaller size instead of running into that line.
    Label& text =
        UiKit::Text("Text", face, "", 38.0f, kTop, {0.0f, -450.0f}, {kCardSize.x - 36.0f, 120.0f});
    text.SetBestFit(true, 24.0f, 38.0f);
    text.SetColor(UiKit::kMuted);
    card.descriptionText = &text;
    // The element cycle where the choice is made: which zombies this hero's element beats.
    Label& strong = UiKit::Text("Strong Against", face, "", 25.0f, kBottom, {0.0f, 36.0f},
                                {kCardSize.x - 20.0f, 48.0f}, true);
    card.strongAgainstText = &strong;
    return card;
}

// A row of round icon slots after a caption, for the learned heroes or passive skills.
void IconRow(Engine::Component& parent, const char* caption, float y, int slots,
             std::vector<Engine::Ref<Image>>& out) {
    UiKit::Text(std::string(caption) + " Caption", parent, caption, UiKit::kSmall, {0.0f, 1.0f},
                {28.0f, y}, {200.0f, 96.0f}, true, Engine::Ui::Align::Left);
    for (int i = 0; i < slots; ++i) {
        // Slots are 96 wide with a gap of 12. With six of them the last starts at 220 + 5 * 108 =
        // 760 and ends at 856, inside the 1000 wide panel.
        const glm::vec2 at{220.0f + static_cast<float>(i) * 108.0f, y};
        UiKit::Picture("Slot", parent, "ui/circle_frame.png", {0.0f, 1.0f}, at, {96.0f, 96.0f});
        // The 84 wide icon is a sibling of its 96 wide slot, so the inset of 6 on each side is
        // added by hand. The frame stays visible while the icon is hidden, which shows a free
        // slot.
        Image& icon = UiKit::Picture(std::string(caption) + " Icon", parent, "", {0.0f, 1.0f},
                                     at + glm::vec2(6.0f, -6.0f), {84.0f, 84.0f});
        icon.Object().SetActive(false);
        out.emplace_back(&icon);
    }
}

// A titled strip of learned-skill cells.
ListViewManager& LearnedList(Engine::Component& parent, const char* caption, float y) {
    UiKit::Text(std::string(caption) + " Caption", parent, caption, UiKit::kHeader, kTop, {0.0f, y},
                {860.0f, 80.0f}, true);
    Rectangle& row = Engine::Ui::CreateElement(std::string(caption) + " List", parent);
    // Caption and strip take 280 in height from y down. The pause summary puts its two lists at
    // -30 and -350, so they end at 310 and 630 within its 680.
    row.Place(kTop, {0.0f, y - 90.0f}, {900.0f, 190.0f});
    auto& layout = row.Object().AddComponent<Engine::Ui::HorizontalLayout>();
    layout.SetSpacing(8.0f);
    layout.SetChildAlignment(Engine::Ui::Align::Center);
    auto& list = row.Object().AddComponent<ListViewManager>();
    list.listViewItemTemplate = SkillScreens::LearnedSkillCell();
    // The list's content is the object that carries the horizontal layout, so cells added there
    // are spaced and centred by it.
    list.content = &row;
    return list;
}

}  // namespace

// One template, made on the first call and shared by every list. The function inside describes a
// single cell, and its root sets the UI layer and its own size as it is not made through the UI
// factory.
const Engine::ObjectTemplate& SkillScreens::LearnedSkillCell() {
    static const Engine::ObjectTemplate t("LearnedSkillCell", [](Engine::SceneObject& root) {
        root.SetLayer(Engine::LayerTable::NameToLayer("UI"));
        Rectangle& rect = root.AddComponent<Rectangle>();
        // Six fit across the pause summary.
        rect.SetSize({144.0f, 190.0f});
        auto& item = root.AddComponent<ListViewItem>();
        Image& frame = UiKit::Picture("Frame", rect, "ui/circle_frame.png", kTop, {0.0f, 0.0f},
                                      {132.0f, 132.0f});
        item.iconImage =
            &UiKit::Picture("Icon", frame, "", kMiddle, {0.0f, 0.0f}, {112.0f, 112.0f});
        // StarRow needs a list to fill, but the cell has no use for it: the star controller keeps
        // its own references when this one goes away.
        std::vector<Engine::Ref<Image>> stars;
        // At size 26 the outer stars reach 2 * 26 * 1.1 + 13 = 70.2 from the middle, just inside
        // the cell's half width of 72.
        item.uIStarCtr = &StarRow(rect, -142.0f, 26.0f, stars);
        item.uIStarCtr->groupStar = &item.uIStarCtr->Object();
    });
    return t;
}

void SkillScreens::BuildCards(Engine::Ui::CanvasGroup& screen) {
    Engine::Ui::Rectangle& column = UiKit::Column(screen);
    auto& menu = screen.Object().AddComponent<MenuGame>();
    menu.skillTypeColors = Korvex::GameContent::Share(&Korvex::GameContent::skillTypeColors);
    const auto elements = Korvex::GameContent::Share(&Korvex::GameContent::configElemental);

    // What this level has taught so far, over the cards.
    Image& learned = Quiet(
        UiKit::Panel("Learned", column, Style::Panel, kTop, {0.0f, -390.0f}, {1000.0f, 250.0f}));
    // Each row is 96 high: the first ends at 112, the second runs from 132 to 228, and the panel
    // is 250 high.
    IconRow(learned, "Heroes", -16.0f, kHeroSlots, menu.imageIconHeros);
    IconRow(learned, "Skills", -132.0f, kSkillSlots, menu.imageIconSkills);

    // Side by side in the middle: none lies where the tap button is, so quick taps going on as
    // the column opens pick no card.
    for (int i = 0; i < kCards; ++i) {
        SkillCardUI& card = BuildCard(column, i, elements);
        // Card and menu refer to each other. The cards are added in index order, so an entry's
        // place in skillCardUIs matches its position on screen and its key.
        card.menuGame = &menu;
        menu.skillCardUIs.emplace_back(&card);
    }
    // The cards reach down to -40 - 330 = -370 from the middle; this line starts 20 below them, at
    // -390.
    UiKit::Text("Hint", column, "Tap a card to learn it", UiKit::kSmall, kMiddle, {0.0f, -420.0f},
                {900.0f, 60.0f})
        .SetColor(UiKit::kMuted);
}

void SkillScreens::BuildPause(Engine::Ui::CanvasGroup& screen, UISystems::UIManager& manager) {
    Engine::Ui::Rectangle& column = UiKit::Column(screen);
    auto& pause = screen.Object().AddComponent<UIMenuPause>();
    Image& panel = Quiet(
        UiKit::Panel("Summary", column, Style::Panel, kTop, {0.0f, -400.0f}, {980.0f, 680.0f}));
    pause.listViewHeros = &LearnedList(panel, "Heroes", -30.0f);
    pause.listViewSkills = &LearnedList(panel, "Skills", -350.0f);

    Engine::Ref<UISystems::UIManager> target(&manager);
    auto& resume = UiKit::Button(SceneNames::kResumeButton, column, Style::Primary, "Resume",
                                 kBottom, {0.0f, 640.0f}, {520.0f, 160.0f}, [target] {
                                     if (target) {
                                         target->CloseMenu();
                                     }
                                 });
    resume.Object().AddComponent<Engine::Ui::KeyShortcut>(ScreensBuilder::kBackKey);
    UiKit::Button("Settings Button", column, Style::Secondary, "Settings", kBottom,
                  {-140.0f, 440.0f}, {380.0f, 150.0f}, [target] {
                      if (target) {
                          target->SetSettings();
                      }
                  });
    Engine::Ref<UIMenuPause> self(&pause);
    // Turns a method of the pause controller into a click handler. The inner function copies the
    // Ref and the method pointer, as it runs long after BuildPause has returned, and it does
    // nothing once the controller is gone.
    const auto call = [self](void (UIMenuPause::*what)()) {
        return [self, what] {
            if (self) {
                ((*self).*what)();
            }
        };
    };
    UiKit::Button("Home Button", column, Style::Secondary, "Home", kBottom, {260.0f, 440.0f},
                  {300.0f, 150.0f}, call(&UIMenuPause::AskHome));

    // Leaving is asked once more: a level left counts as lost.
    Rectangle& confirm = Engine::Ui::CreateElement("Home Confirm", screen);
    confirm.Stretch();
    // The dimmer is a button too, so a tap outside the box means Stay. It is made before the box,
    // which keeps the box and its buttons on top.
    auto& dimmer = UiKit::Dimmer(confirm);
    dimmer.Object().AddComponent<Engine::Ui::Button>().Clicked().Add(call(&UIMenuPause::Stay));
    // Not passed through Quiet, unlike the Summary panel: a tap on the box itself must not fall
    // through to the dimmer and close the question.
    Image& box =
        UiKit::Panel("Panel", confirm, Style::Panel, kMiddle, {0.0f, 0.0f}, {900.0f, 620.0f});
    UiKit::Text("Question", box, "Leave the level?", UiKit::kHeader, kTop, {0.0f, -60.0f},
                {820.0f, 90.0f}, true);
    Label& detail =
        UiKit::Text("Detail", box, "It counts as lost. The gold collected so far is kept.",
                    UiKit::kBody, kTop, {0.0f, -170.0f}, {800.0f, 140.0f});
    detail.SetColor(UiKit::kMuted);
    detail.SetWraps(true);
    UiKit::Button("Leave Button", box, Style::Danger, "Leave", kBottom, {-200.0f, 60.0f},
                  {340.0f, 150.0f}, call(&UIMenuPause::LeaveAsLoss));
    auto& stay = UiKit::Button("Stay Button", box, Style::Secondary, "Stay", kBottom,
                               {200.0f, 60.0f}, {340.0f, 150.0f}, call(&UIMenuPause::Stay));
    stay.Object().AddComponent<Engine::Ui::KeyShortcut>(ScreensBuilder::kBackKey);
    pause.homeConfirm = &confirm.Object();
    confirm.Object().SetActive(false);
}

void SkillScreens::BuildRewardHero(Engine::Ui::CanvasGroup& screen) {
    Engine::Ui::Rectangle& column = UiKit::Column(screen);
    auto& reward = screen.Object().AddComponent<UIRewardHero>();
    Image& panel = Quiet(UiKit::Panel("Reward Panel", column, Style::Panel, kMiddle, {0.0f, 40.0f},
                                      {900.0f, 1080.0f}));
    UiKit::Text("Caption", panel, "A new hero joins the fight", UiKit::kBody, kTop, {0.0f, -40.0f},
                {840.0f, 80.0f})
        .SetColor(UiKit::kMuted);
    // A flattened circle in black at 35% opacity, the shadow at the hero's feet. It is made before
    // the view so that the hero is drawn over it.
    UiKit::Picture("Hero Stage", panel, "ui/circle.png", kMiddle, {0.0f, -230.0f}, {520.0f, 120.0f})
        .SetColor({0.0f, 0.0f, 0.0f, 0.35f});
    auto& view = Engine::Ui::Create<Engine::Ui::RawImage>("Hero View", panel);
    // The picture is found by name, so this has to be the same constant that HeroViewBuilder
    // offers for its view.
    view.SetView(std::string(HeroViewBuilder::kView));
    view.SetCatchesTouches(false);
    view.Rect()->Place(kMiddle, {0.0f, 20.0f}, {600.0f, 640.0f});
    // Name and element line are stacked from the bottom: the line spans 30 to 90 and the name 110
    // to 230. Both are empty until the controller writes them.
    Label& name = UiKit::Text("Name", panel, "", UiKit::kTitle, kBottom, {0.0f, 110.0f},
                              {840.0f, 120.0f}, true);
    name.SetColor(UiKit::kGold);
    reward.txtName = &name;
    reward.txtStrongAgainst = &UiKit::Text("Strong Against", panel, "", UiKit::kBody, kBottom,
                                           {0.0f, 30.0f}, {840.0f, 60.0f}, true);

    Engine::Ref<UIRewardHero> target(&reward);
    auto& close = UiKit::Button(SceneNames::kCloseButton, column, Style::Primary, "Continue",
                                kBottom, {0.0f, 200.0f}, {520.0f, 160.0f}, [target] {
                                    if (target) {
                                        target->OnClose();
                                    }
                                });
    close.Object().AddComponent<Engine::Ui::KeyShortcut>(ScreensBuilder::kBackKey);
}

}  // namespace Lanehold
