#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/template/menu/ItemEquipmentUI.h"
#include "game/template/progression/EquipmentItemData.h"
#include "game/template/screens/BonusItemListUI.h"

class EquipmentUI;

// The item popup: the item's cell, name, rarity, level, description, values and bonuses, with
// equip or unequip and a level-up for coins. It is modal (it covers and blocks the screen) and
// acts for the hero it was opened on: a change of hero behind it cannot redirect an action.
class InfoItemEquipmentPopup : public Engine::Component {
  public:
    Engine::Ref<ItemEquipmentUI> itemlUI;
    Engine::Ref<Engine::Ui::Label> nameText, typeText, LevelText, desText, damageText, hpText,
        priceText, coinText, actionButtonText;
    Engine::Ref<Engine::Ui::Button> equipButton, levelUpButton;
    Engine::Ref<BonusItemListUI> bonusItemListUI;
    TemplateSystems::EquipmentItemRef equipmentItemData;
    Engine::Ref<EquipmentUI> equipmentUI;
    bool isEquipped = false;
    int32_t price = 0;
    int32_t levelMax = 0;

    void Setup(const TemplateSystems::EquipmentItemRef& equipData, bool isEquipped,
               EquipmentUI* equipmentUI);
    // True when the item cannot level up: at its highest level, or no price for the next one.
    bool CheckLevelMax();
    void OnEquipButtonClicked();
    void OnLevelUpButtonClicked();
    void ClosePopup();

    // The hero the popup was opened for.
    const std::string& HeroId() const { return heroId_; }

  protected:
    void OnDisabled() override;

  private:
    std::string heroId_;
    bool hasPrice_ = false;
};
