/*
 * Opens the popup for a freshly merged item and fills it in. Setup activates and animates the
 * popup first, then looks the item's Id up in DataManager's equipment table and passes the values
 * to the cell, the labels and the bonus list. MergeUI calls it once the store has accepted the
 * merge.
 */
#include "game/template/menu/MergeCompletePopup.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/tween/Tweens.h"
#include "game/gameplay/utils/NumberText.h"
#include "game/template/core/UIManager.h"
#include "game/template/progression/DataManager.h"

void MergeCompletePopup::Setup(const TemplateSystems::EquipmentItemRef& equipData) {
    Object().SetActive(true);
    // The new item's moment: the popup pops in and bits fly out of the item.
    Engine::Transform& popup = Object().GetTransform();
    popup.SetLocalScale(glm::vec3(0.7f));
    Engine::Ui::Tweens::Scale(popup, 1.0f, 0.3f)
        .SetEase(Engine::Ui::Easing::OutBack)
        .SetRealTime()
        .SetTarget(&Object());
    UISystems::UIManager::CelebrateHere(
        itemlUI ? itemlUI->Object().GetComponent<Engine::Ui::Rectangle>() : nullptr,
        "sfx_ui_merge");
    const TemplateSystems::DataManager* store = TemplateSystems::DataManager::Instance();
    if (!equipData || !store) {
        return;
    }
    // Null when the Id has no row in the table: the name then falls back to the Id and the bonus
    // list gets an empty record.
    const TemplateSystems::EquipmentInfData* grade = store->GetEquipmentInfo(equipData->Id);
    if (grade) {
        // The write goes through the shared pointer, so the bag's own item takes the table's
        // rarity too.
        equipData->Rarity = grade->Rarity;
    }
    if (itemlUI) {
        itemlUI->SetItem(equipData, false, nullptr);
    }
    if (nameText) {
        nameText->SetText(grade ? grade->Name : equipData->Id);
    }
    if (typeText) {
        typeText->SetText(std::string(DisplayName(equipData->Rarity)));
        typeText->SetColor(store->GetColor(equipData->Rarity));
    }
    if (hpText) {
        hpText->SetText(Korvex::GroupedText(equipData->HP));
    }
    if (damageText) {
        damageText->SetText(Korvex::GroupedText(equipData->Damage));
    }
    if (bonusItemListUI) {
        bonusItemListUI->Show(grade ? *grade : TemplateSystems::EquipmentInfData{});
    }
}
