#include "game/template/menu/ItemCellList.h"

#include "engine/core/World.h"

void ItemCellList::Clear(Cells& cells) {
    for (const auto& cell : cells) {
        if (cell) {
            cell->Object().SetActive(false);
            cell->Object().GetWorld().Destroy(cell->Object());
        }
    }
    cells.clear();
}

void ItemCellList::Fill(Cells& cells, Engine::World& world, const Engine::ObjectTemplate& cell,
                        const Engine::Ref<Engine::Ui::Rectangle>& content, const Items& items,
                        const ItemEquipmentUI::OnClick& onTap, const Shown& shown) {
    Clear(cells);
    if (!content || !cell.Valid()) {
        return;
    }
    for (const TemplateSystems::EquipmentItemRef& item : items) {
        if (shown && !shown(item)) {
            continue;
        }
        Engine::SceneObject& copy = world.Instantiate(cell, &content->GetTransform());
        copy.SetActive(true);
        auto* view = copy.GetComponent<ItemEquipmentUI>();
        if (!view) {
            continue;
        }
        view->SetItem(item, false, onTap);
        cells.emplace_back(view);
    }
}
