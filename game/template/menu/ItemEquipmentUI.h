#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/template/menu/UIStarCtr.h"
#include "game/template/progression/EquipmentItemData.h"

// One item cell: the item's icon on a frame in its rarity's colour, "Lv N" and its stars. The
// equipment screen uses it for the slots and the bag, the popups and the merge screen too.
class ItemEquipmentUI : public Engine::Component {
  public:
    using OnClick = std::function<void(const TemplateSystems::EquipmentItemRef&, bool)>;

    Engine::Ref<Engine::Ui::Image> iconImage;
    Engine::Ref<Engine::Ui::Image> bgImage;
    Engine::Ref<Engine::Ui::Label> levelText;
    Engine::Ref<UIStarCtr> uIStarCtr;
    Engine::Ref<Engine::Ui::Button> button;
    TemplateSystems::EquipmentItemRef itemEquipmentData;

    const TemplateSystems::EquipmentItemRef& ItemEquipmentData() const { return itemEquipmentData; }

    // Shows the item, or hides the cell for none. A tap calls onClick with the cell's item at
    // tap time; setting the cell again replaces that binding, and no onClick (or no item)
    // leaves the cell without one.
    void SetItem(const TemplateSystems::EquipmentItemRef& equipment, bool isEquipped,
                 OnClick onClick);
    bool IsSlotEmpty() const { return itemEquipmentData == nullptr; }
    // Forgets the item and hides the cell.
    void Clear();
};
