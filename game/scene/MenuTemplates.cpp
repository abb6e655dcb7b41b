/*
 * Builds the small UI pieces that the menus repeat, either as object templates or directly under a
 * parent. Each builder makes its images and labels first and then stores pointers to them in the
 * piece's component, so later code fills the piece through that component and needs no search by
 * name. The templates are function-local statics, made on first use and returned by reference from
 * then on. The item cell's template and its in-place form share one filling routine, and the bonus
 * list takes its lines from the bonus line template.
 */
#include "game/scene/MenuTemplates.h"

#include <algorithm>
#include <cmath>

#include "engine/core/LayerTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/ScrollView.h"
#include "game/gameplay/ui/UIItem.h"
#include "game/scene/UiKit.h"
#include "game/template/menu/CupUI.h"
#include "game/template/menu/ItemEquipmentUI.h"
#include "game/template/menu/UIStarCtr.h"
#include "game/template/screens/BonusItemListUI.h"

namespace Lanehold {

namespace {

using Engine::Ui::Image;
using Engine::Ui::Label;
using Engine::Ui::Rectangle;

// A template's root: a UI element of a size.
Rectangle& Root(Engine::SceneObject& root, glm::vec2 size) {
    // Has to be the first step of a template's builder: the child elements hang from the returned
    // rectangle, and FillItemCell looks that rectangle up on the object.
    root.SetLayer(Engine::LayerTable::NameToLayer("UI"));
    Rectangle& rect = root.AddComponent<Rectangle>();
    rect.SetSize(size);
    return rect;
}

// The cell parts on an element that already has its rectangle.
ItemEquipmentUI& FillItemCell(Engine::SceneObject& root, glm::vec2 size) {
    // Needs a Rectangle on the object already, since it is fetched below without a null check. All
    // measures but the few fixed offsets are fractions of the size, so one routine serves large
    // and small cells.
    auto& frame = root.AddComponent<Image>();
    frame.SetSprite("ui/frame_0.png");
    auto& button = root.AddComponent<Engine::Ui::Button>();
    auto& cell = root.AddComponent<ItemEquipmentUI>();
    cell.bgImage = &frame;
    cell.button = &button;
    Rectangle& rect = *root.GetComponent<Rectangle>();
    // The margin comes from the width and is taken off both axes. A 180 by 180 cell has an inset
    // of 28.8, which leaves an icon of 122.4 by 122.4.
    const float inset = size.x * 0.16f;
    Image& icon = UiKit::Picture("Icon", rect, "", {0.5f, 0.5f}, {0.0f, 4.0f},
                                 size - glm::vec2(inset * 2.0f));
    cell.iconImage = &icon;
    Image& band = UiKit::Rounded("Level Band", rect, {0.0f, 0.0f, 0.0f, 0.55f}, {0.5f, 0.0f},
                                 {0.0f, 10.0f}, {size.x * 0.7f, size.y * 0.22f});
    // The band is decoration over the cell's button, so it leaves touches to the cell.
    band.SetCatchesTouches(false);
    Label& level = UiKit::Text("Level", band, "Lv 1", size.y * 0.16f, {0.5f, 0.5f}, {0.0f, 0.0f},
                               {size.x * 0.7f, size.y * 0.22f}, true);
    cell.levelText = &level;
    Rectangle& stars = Engine::Ui::CreateElement("Stars", rect);
    stars.Place({0.5f, 1.0f}, {0.0f, -4.0f}, {size.x, size.y * 0.2f});
    auto& starCtr = stars.Object().AddComponent<UIStarCtr>();
    // The group is the object that carries the star controller itself, so deactivating the group
    // deactivates the controller too.
    starCtr.groupStar = &stars.Object();
    const float starSize = size.y * 0.2f;
    // i - 2 runs from -2 to 2, which centres the row. In a 180 cell a star is 36 wide and the step
    // is 28.8, so the centres lie at -57.6, -28.8, 0, 28.8 and 57.6, and neighbours overlap by
    // 7.2. The list is filled from left to right, so index 0 is the leftmost star.
    for (int i = 0; i < 5; ++i) {
        Image& star = UiKit::Picture("Star", stars, "ui/star.png", {0.5f, 0.5f},
                                     {(static_cast<float>(i) - 2.0f) * starSize * 0.8f, 0.0f},
                                     glm::vec2(starSize));
        starCtr.starImages.emplace_back(&star);
    }
    cell.uIStarCtr = &starCtr;
    return cell;
}

}  // namespace

// CreateElement supplies the rectangle that FillItemCell depends on. The size is the caller's
// here, while the template's cells are fixed at kCellSize.
ItemEquipmentUI& MenuTemplates::BuildItemCell(Engine::Component& parent, glm::vec2 anchor,
                                              glm::vec2 position, glm::vec2 size) {
    Rectangle& rect = Engine::Ui::CreateElement("Item Cell", parent);
    rect.Place(anchor, position, size);
    return FillItemCell(rect.Object(), size);
}

const Engine::ObjectTemplate& MenuTemplates::ItemCell() {
    static const Engine::ObjectTemplate t("ItemEquipmentCell", [](Engine::SceneObject& root) {
        Root(root, kCellSize);
        FillItemCell(root, kCellSize);
    });
    return t;
}

const Engine::ObjectTemplate& MenuTemplates::BonusLine() {
    static const Engine::ObjectTemplate t("BonusLine", [](Engine::SceneObject& root) {
        Rectangle& rect = Root(root, {800.0f, kBonusLineHeight});
        auto& line = root.AddComponent<BonusItemUI>();
        // The star and the lock take the same spot at the left, the lock made second. The text
        // starts at 68, clear of the icons' right edge at 8 + 44 = 52, and ends at 788 inside the
        // 800 wide line.
        Image& active = UiKit::Picture("Active", rect, "ui/star.png", {0.0f, 0.5f}, {8.0f, 0.0f},
                                       {44.0f, 44.0f});
        Image& locked = UiKit::Picture("Locked", rect, "ui/lock.png", {0.0f, 0.5f}, {8.0f, 0.0f},
                                       {44.0f, 44.0f});
        Label& text = UiKit::Text("Text", rect, "", UiKit::kSmall, {0.0f, 0.5f}, {68.0f, 0.0f},
                                  {720.0f, 56.0f}, false, Engine::Ui::Align::Left);
        line.iconActive = &active;
        line.iconLock = &locked;
        line.infoText = &text;
    });
    return t;
}

const Engine::ObjectTemplate& MenuTemplates::RewardCell() {
    static const Engine::ObjectTemplate t("RewardCell", [](Engine::SceneObject& root) {
        Rectangle& rect = Root(root, {200.0f, 230.0f});
        auto& cell = root.AddComponent<UIItem>();
        // The frame hangs from the top and the quantity stands on the bottom. 180 + 56 is 6 more
        // than the cell's 230, so the number slightly overlaps the frame; it is created later to
        // lie on top.
        Image& frame = UiKit::Picture("Frame", rect, "ui/circle_frame.png", {0.5f, 1.0f},
                                      {0.0f, 0.0f}, {180.0f, 180.0f});
        cell._icon =
            &UiKit::Picture("Icon", frame, "", {0.5f, 0.5f}, {0.0f, 0.0f}, {130.0f, 130.0f});
        Label& quantity = UiKit::Text("Quantity", rect, "", UiKit::kBody, {0.5f, 0.0f},
                                      {0.0f, 0.0f}, {200.0f, 56.0f}, true);
        quantity.SetColor(UiKit::kGold);
        cell._txtQuantity = &quantity;
    });
    return t;
}

const Engine::ObjectTemplate& MenuTemplates::Cup() {
    static const Engine::ObjectTemplate t("Cup", [](Engine::SceneObject& root) {
        Rectangle& rect = Root(root, {150.0f, 150.0f});
        auto& cup = root.AddComponent<CupUI>();
        // The skins share one centre and are created from back to front. The 140 wide amber square
        // shows as a rim of 10 around the 120 wide locked skin, which makes it an outline. The
        // number hangs from the root rather than from a skin, so it stays whichever skins are
        // hidden.
        Image& completed = UiKit::Picture("Completed", rect, "ui/cup.png", {0.5f, 0.5f},
                                          {0.0f, 0.0f}, {130.0f, 130.0f});
        Image& current = UiKit::Rounded("Current", rect, UiKit::kAmber, {0.5f, 0.5f}, {0.0f, 0.0f},
                                        {140.0f, 140.0f});
        Image& locked = UiKit::Rounded("Locked", rect, {0.29f, 0.36f, 0.48f, 1.0f}, {0.5f, 0.5f},
                                       {0.0f, 0.0f}, {120.0f, 120.0f});
        UiKit::Picture("Lock", locked, "ui/lock.png", {0.5f, 0.5f}, {0.0f, -34.0f}, {46.0f, 46.0f});
        Label& number = UiKit::Text("Number", rect, "1", UiKit::kHeader, {0.5f, 0.5f},
                                    {0.0f, 18.0f}, {140.0f, 80.0f}, true);
        // The skins are handed over as objects, not images, so switching the locked one off takes
        // its padlock child with it.
        cup.completedSkin = &completed.Object();
        cup.currentOutline = &current.Object();
        cup.lockedSkin = &locked.Object();
        cup.levelText = &number;
    });
    return t;
}

BonusItemListUI& MenuTemplates::BuildBonusList(Engine::Component& parent, glm::vec2 anchor,
                                               glm::vec2 position, glm::vec2 size) {
    // A clipped view that scrolls when a family has more lines than fit. It is as tall as a
    // whole number of lines, so that at rest no line shows cut in half.
    constexpr float kLine = kBonusLineHeight;
    constexpr float kSpacing = 4.0f;
    // n lines need n * 56 + (n - 1) * 4 units, which is n * 60 - 4, so one spacing is added before
    // dividing. A box of 300 gives floor(304 / 60) = 5 lines and a view of 296. A box too low for
    // one line still gets one, and the view is then taller than the box: 40 becomes 56.
    const float lines = std::max(1.0f, std::floor((size.y + kSpacing) / (kLine + kSpacing)));
    Rectangle& view = Engine::Ui::CreateElement("Bonus List", parent);
    view.Place(anchor, position, {size.x, lines * (kLine + kSpacing) - kSpacing});
    view.SetClipsChildren(true);
    auto& hit = view.Object().AddComponent<Image>();
    // Fully transparent: the image is there to give the whole view a touch surface, so that a drag
    // can also start where no line is.
    hit.SetColor(glm::vec4(0.0f));
    auto& scroll = view.Object().AddComponent<Engine::Ui::ScrollView>();
    Rectangle& list = Engine::Ui::CreateElement("Lines", view);
    // Tied to the view's top edge over its full width, so the zero width below means as wide as
    // the view. With the pivot at the top, the list grows downward as the layout fits its height
    // to the lines, and the first line stays in place.
    list.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    list.SetPivot({0.5f, 1.0f});
    list.SetSize({0.0f, 0.0f});
    list.SetAnchoredPosition({0.0f, 0.0f});
    auto& layout = list.Object().AddComponent<Engine::Ui::VerticalLayout>();
    layout.SetSpacing(kSpacing);
    layout.SetStretchesChildren(true);
    layout.SetFitsContent(true);
    scroll.SetContent(&list);
    scroll.SetDirections(false, true);
    auto& ui = view.Object().AddComponent<BonusItemListUI>();
    ui.listViewContent = &list;
    // The list starts empty. Its lines come from a template of height kBonusLineHeight, the same
    // constant the rounding above uses; a line of another height would be cut at the view's edge.
    ui.bonusItemTemplate = BonusLine();
    return ui;
}

}  // namespace Lanehold
