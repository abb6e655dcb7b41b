#include "game/template/menu/MergeCompletePopup.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "game/template/progression/DataManager.h"

void MergeCompletePopup::Setup(const TemplateSystems::EquipmentItemRef& equipData) {
    Object().SetActive(true);
    const TemplateSystems::DataManager* store = TemplateSystems::DataManager::Instance();
    if (!equipData || !store) {
        return;
    }
    const TemplateSystems::EquipmentInfData* grade = store->GetEquipmentInfo(equipData->Id);
    if (grade) {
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
        hpText->SetText(std::to_string(equipData->HP));
    }
    if (damageText) {
        damageText->SetText(std::to_string(equipData->Damage));
    }
    if (bonusItemListUI) {
        bonusItemListUI->Show(grade ? *grade : TemplateSystems::EquipmentInfData{});
    }
}
