#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "game/template/menu/ItemEquipmentUI.h"
#include "game/template/progression/EquipmentItemData.h"
#include "game/template/screens/BonusItemListUI.h"

// Shows the item a merge made: its cell, name, rarity, values and bonuses.
class MergeCompletePopup : public Engine::Component {
  public:
    Engine::Ref<ItemEquipmentUI> itemlUI;
    Engine::Ref<Engine::Ui::Label> nameText, typeText, damageText, hpText;
    Engine::Ref<BonusItemListUI> bonusItemListUI;

    void Setup(const TemplateSystems::EquipmentItemRef& equipData);
    // The scene's own close button dismisses the popup.
    void ClosePopup() {}
};
