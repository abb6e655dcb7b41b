/*
 * Brings a list of cells in line with a list of items, using old cells before making new ones. A
 * single cursor runs through the old cells, first to hand them out and then to remove what is
 * left, so none is used twice or forgotten.
 */
#include "game/template/menu/ItemCellList.h"

#include "engine/core/World.h"

namespace {

void Remove(ItemEquipmentUI& cell) {
    // Hidden first, because the object lasts until the end of the frame and would stay visible
    // until then.
    cell.Object().SetActive(false);
    cell.Object().GetWorld().Destroy(cell.Object());
}

}  // namespace

void ItemCellList::Clear(Cells& cells) {
    for (const auto& cell : cells) {
        if (cell) {
            Remove(*cell);
        }
    }
    cells.clear();
}

void ItemCellList::Fill(Cells& cells, Engine::World& world, const Engine::ObjectTemplate& cell,
                        const Engine::Ref<Engine::Ui::Rectangle>& content, const Items& items,
                        const ItemEquipmentUI::OnClick& onTap, const Shown& shown) {
    if (!content || !cell.Valid()) {
        Clear(cells);
        return;
    }
    // The cells already made are set again, in their order, and only the missing ones are
    // made: a bag of a thousand items is refilled at every tap of the merge screen.
    Cells filled;
    filled.reserve(cells.size());
    std::size_t reuse = 0;
    const auto nextKept = [&]() -> ItemEquipmentUI* {
        while (reuse < cells.size()) {
            ItemEquipmentUI* kept = cells[reuse++].Get();
            // Only a cell under the current content is used again; one with another parent would
            // appear in the wrong place and is removed.
            if (kept && kept->Object().Parent() == &content->Object()) {
                return kept;
            }
            if (kept) {
                Remove(*kept);
            }
        }
        return nullptr;
    };
    for (const TemplateSystems::EquipmentItemRef& item : items) {
        if (shown && !shown(item)) {
            continue;
        }
        ItemEquipmentUI* view = nextKept();
        if (!view) {
            Engine::SceneObject& copy = world.Instantiate(cell, &content->GetTransform());
            copy.SetActive(true);
            view = copy.GetComponent<ItemEquipmentUI>();
            if (!view) {
                continue;
            }
        }
        view->SetItem(item, false, onTap);
        filled.emplace_back(view);
    }
    // With 5 old cells and 3 items to show, three are set again and two are removed here. With 3
    // cells and 5 items, two were made above and nothing is left.
    while (reuse < cells.size()) {
        if (ItemEquipmentUI* extra = cells[reuse++].Get()) {
            Remove(*extra);
        }
    }
    cells = std::move(filled);
}
