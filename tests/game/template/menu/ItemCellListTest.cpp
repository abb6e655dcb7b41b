// The bag list's cells: refilled in place, in the items' order, never more than the items.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/Factory.h"
#include "game/template/menu/ItemCellList.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using TemplateSystems::EquipmentItemData;
using TemplateSystems::EquipmentItemRef;

// Holds what one fill needs: a template for new cells, the parent they go under, and the list of
// cells that carries over from fill to fill.
struct ItemCells : UiFixture {
    // Builds the smallest cell the list can use, a rectangle with the item view on it. The view's
    // own child widgets are left unset, so these tests cover which cells exist and what they hold,
    // not how they look.
    Engine::ObjectTemplate cell{"Cell", [](Engine::SceneObject& root) {
                                    root.AddComponent<Engine::Ui::Rectangle>();
                                    root.AddComponent<ItemEquipmentUI>();
                                }};
    Engine::Ref<Engine::Ui::Rectangle> content{&Engine::Ui::CreateElement("Content", canvas)};
    ItemCellList::Cells cells;

    // Makes a new item object at each call, with only the Id set. Two lists made from the same ids
    // therefore hold different objects, and a refill has to hand the new ones to the old cells.
    static ItemCellList::Items Items(std::initializer_list<const char*> ids) {
        ItemCellList::Items items;
        for (const char* id : ids) {
            items.push_back(std::make_shared<EquipmentItemData>(EquipmentItemData{id}));
        }
        return items;
    }
    // An empty `shown` means that no item is filtered out, and the empty argument before it leaves
    // the cells without a tap handler. The frame run afterwards lets removed cells leave the world
    // before a test counts children.
    void Fill(const ItemCellList::Items& items, const ItemCellList::Shown& shown = {}) {
        ItemCellList::Fill(cells, world, cell, content, items, {}, shown);
        loop.RunFrame();
    }
    // The ids the live cells under the content show, in their order on the screen.
    std::vector<std::string> Shown() const {
        // Walks the content's children instead of `cells`, so it catches a wrong sibling order or
        // a leftover cell that the list itself has forgotten. Inactive cells and cells without an
        // item are left out.
        std::vector<std::string> ids;
        for (Engine::Transform* child : content->GetTransform().Children()) {
            const auto* view = child->Object().GetComponent<ItemEquipmentUI>();
            if (view && child->Object().ActiveSelf() && view->ItemEquipmentData()) {
                ids.push_back(view->ItemEquipmentData()->Id);
            }
        }
        return ids;
    }
};

TEST_F(ItemCells, ARefillSetsTheCellsAlreadyMadeAgainAndMakesOrRemovesOnlyTheDifference) {
    Fill(Items({"100001", "100002", "100003"}));
    ASSERT_EQ(cells.size(), 3u);
    // Keeps the raw addresses to prove identity: after a refill the same components must stand at
    // the same places. They are only compared for the cells that should survive.
    const ItemEquipmentUI* first = cells[0].Get();
    const ItemEquipmentUI* second = cells[1].Get();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"100001", "100002", "100003"}));

    // Three cells for two items: the first cell changes its item, the second gets an equal id
    // again, and the third has to go.
    Fill(Items({"130010", "100002"}));
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].Get(), first);
    EXPECT_EQ(cells[1].Get(), second);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"130010", "100002"}));
    EXPECT_EQ(content->GetTransform().ChildCount(), 2u) << "the third cell is gone";

    // Growing from two cells to four keeps the two and makes two more behind them, so the order on
    // the screen still follows the items.
    Fill(Items({"100004", "100005", "100006", "100007"}));
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0].Get(), first);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"100004", "100005", "100006", "100007"}));
}

TEST_F(ItemCells, OnlyTheShownItemsGetCellsAndACellDestroyedElsewhereIsMadeAgain) {
    Fill(Items({"100001", "100002", "100003"}));
    // Destroys the cell from outside the list, so `cells` keeps an entry whose cell is gone. The
    // next fill must notice that and not write to it.
    world.Destroy(cells[1]->Object());
    loop.RunFrame();
    // The filter drops the first item, so two cells are needed: the surviving first one now shows
    // "100002", and the destroyed second one is made anew for "100003".
    Fill(Items({"100001", "100002", "100003"}),
         [](const EquipmentItemRef& item) { return item->Id != "100001"; });
    EXPECT_EQ(Shown(), (std::vector<std::string>{"100002", "100003"}));
    EXPECT_EQ(cells.size(), 2u);
}

TEST_F(ItemCells, WithoutContentTheListIsCleared) {
    Fill(Items({"100001", "100002"}));
    // The items are not empty here, so it is the missing content alone that makes the list remove
    // its cells.
    ItemCellList::Fill(cells, world, cell, Engine::Ref<Engine::Ui::Rectangle>(), Items({"100003"}),
                       {});
    loop.RunFrame();
    EXPECT_TRUE(cells.empty());
    EXPECT_EQ(content->GetTransform().ChildCount(), 0u);
}

}  // namespace
