/*
 * Draws an item into a cell. The rarity is brought up to date from the store first, the level,
 * frame, stars and icon are then set from the item, and the tap is bound last. The visual parts
 * and the button are optional, so a cell may lack some of them.
 */
#include "game/template/menu/ItemEquipmentUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/template/core/UIManager.h"
#include "game/template/progression/DataManager.h"

using TemplateSystems::DataManager;

void ItemEquipmentUI::SetItem(const TemplateSystems::EquipmentItemRef& equipment, bool isEquipped,
                              OnClick onClick) {
    // An item without an id counts as no item, because the grade and the icon are both looked up
    // by id.
    if (!equipment || equipment->Id.empty()) {
        Clear();
        return;
    }
    const DataManager* store = DataManager::Instance();
    if (store) {
        if (const auto* grade = store->GetEquipmentInfo(equipment->Id)) {
            // This changes the item and not just the cell. It comes before the frame, colour and
            // stars, which all follow from the rarity.
            equipment->Rarity = grade->Rarity;
        } else {
            Engine::Log::Warning("[Equipment] Item \"" + equipment->Id +
                                 "\" has no grade; its stored rarity is kept");
        }
    }
    // An earlier Clear may have hidden this cell, so it is switched on again.
    Object().SetActive(true);
    itemEquipmentData = equipment;
    if (levelText) {
        levelText->SetText("Lv " + std::to_string(static_cast<int64_t>(equipment->Level) + 1));
    }
    if (bgImage) {
        // The frame grows more ornate with every rarity step; its colour is the rarity's.
        bgImage->SetSprite("ui/frame_" + std::to_string(static_cast<int>(equipment->Rarity)) +
                           ".png");
        if (store) {
            bgImage->SetColor(store->GetColor(equipment->Rarity));
        }
    }
    if (uIStarCtr) {
        const int32_t stars = DataManager::GetStar(equipment->Rarity);
        // With no stars the whole row is hidden, and DisplayStars is not called with 0.
        if (stars > 0) {
            uIStarCtr->DisplayStars(stars, false);
        }
        uIStarCtr->Object().SetActive(stars > 0);
    }
    if (iconImage) {
        if (UISystems::UIManager* screens = UISystems::UIManager::instance.Get()) {
            screens->LoadIconEquipments(equipment->Id, iconImage);
        }
    }
    if (button) {
        if (onClick) {
            Engine::Ref<ItemEquipmentUI> self(this);
            // The equipped flag is fixed when the tap is bound, so a cell whose item changes
            // between worn and unworn needs another SetItem.
            button->Clicked().Assign([self, isEquipped, onClick = std::move(onClick)] {
                if (self && self->itemEquipmentData) {
                    // A copy: the handler may set this cell again.
                    const TemplateSystems::EquipmentItemRef item = self->itemEquipmentData;
                    onClick(item, isEquipped);
                }
            });
        } else {
            button->Clicked().Clear();
        }
    }
}

void ItemEquipmentUI::Clear() {
    itemEquipmentData = nullptr;
    if (button) {
        button->Clicked().Clear();
    }
    Object().SetActive(false);
}
