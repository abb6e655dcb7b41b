#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rectangle.h"
#include "game/template/progression/BonusItemData.h"
#include "game/template/progression/EquipmentInfData.h"
#include "game/template/screens/BonusItemUI.h"

// The bonuses of an equipment grade's whole family: the grades at or below its rarity as active
// lines, the higher ones as locked lines, each grade's non-zero bonuses in bonus order.
class BonusItemListUI : public Engine::Component {
  public:
    Engine::Ref<Engine::Ui::Rectangle> listViewContent;
    Engine::ObjectTemplate bonusItemTemplate;
    TemplateSystems::EquipmentInfData selectedEquipment;
    std::vector<Engine::Ref<BonusItemUI>> bonusUIItems;

    void Show(const TemplateSystems::EquipmentInfData& equipment);
    void UpdateBonusListView();
    static std::vector<TemplateSystems::BonusItemData> GetBonusItems(
        const TemplateSystems::EquipmentInfData& equip, TemplateSystems::BonusItemType type);
    static TemplateSystems::BonusItemData CreateBonusItem(TemplateSystems::TypeBonus typeBonus,
                                                          float value,
                                                          TemplateSystems::TypeRarity rarity,
                                                          TemplateSystems::BonusItemType type);
};
