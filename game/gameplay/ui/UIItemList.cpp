/*
 * Rebuilds a row of cells from a list of rewards or pictures. Both Setup methods switch the layout
 * group off, clear the old cells, add new ones through AddCell in list order and switch the group
 * on again.
 */
#include "game/gameplay/ui/UIItemList.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

UIItem* UIItemList::AddCell() {
    if (!_container || !_itemTemplate.Valid()) {
        return nullptr;
    }
    Engine::SceneObject& copy =
        Object().GetWorld().Instantiate(_itemTemplate, &_container->GetTransform());
    UIItem* cell = copy.GetComponent<UIItem>();
    if (cell) {
        _items.emplace_back(cell);
    }
    return cell;
}

void UIItemList::Setup(const std::vector<ItemInfo>* items, bool /*needNativeSize*/) {
    // Pictures are drawn at their cell's size here, so the native size changes nothing.
    if (_layoutGroup) {
        _layoutGroup->SetEnabled(false);
    }
    ClearItems();
    // A null list is treated as an empty one: the old cells go and none are added.
    if (items) {
        for (const ItemInfo& info : *items) {
            if (UIItem* cell = AddCell()) {
                cell->Setup(info);
            }
        }
    }
    if (_layoutGroup) {
        _layoutGroup->SetEnabled(true);
    }
}

void UIItemList::Setup(const std::vector<std::string>& sprites, bool /*needNativeSize*/) {
    if (_layoutGroup) {
        _layoutGroup->SetEnabled(false);
    }
    ClearItems();
    for (const std::string& sprite : sprites) {
        if (UIItem* cell = AddCell()) {
            // The zero quantity keeps the amount label hidden at the cell's default threshold of
            // 1.
            cell->Setup(sprite, "", 0);
        }
    }
    if (_layoutGroup) {
        _layoutGroup->SetEnabled(true);
    }
}

void UIItemList::ClearItems() {
    for (const auto& cell : _items) {
        // A cell may have been destroyed elsewhere, so its reference is tested before use.
        if (cell) {
            cell->Object().GetWorld().Destroy(cell->Object());
        }
    }
    _items.clear();
}
