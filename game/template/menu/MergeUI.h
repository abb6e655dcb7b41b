#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/template/menu/ItemEquipmentUI.h"
#include "game/template/menu/MergeCompletePopup.h"
#include "game/template/progression/EquipmentItemData.h"
#include "game/template/progression/TypeRarity.h"

class EquipmentUI;

// The merge screen: three identical bag items become one of the next rarity step. Slot 0
// previews the result, slots 1 to 3 hold the inputs; the inputs stay in the bag until the merge.
class MergeUI : public Engine::Component {
  public:
    Engine::Ref<Engine::Ui::Label> hpText, damageText;
    std::array<Engine::Ref<ItemEquipmentUI>, 4> slots;
    std::array<Engine::Ref<Engine::SceneObject>, 4> slotsBG;
    Engine::Ref<Engine::Ui::Rectangle> availableItemsContent;
    Engine::Ref<Engine::Ui::Button> mergeButton, backButton;
    Engine::ObjectTemplate itemEquipmentTemplate;
    Engine::Ref<EquipmentUI> equipmentUI;
    Engine::Ref<MergeCompletePopup> mergeCompletePopup;
    std::vector<TemplateSystems::EquipmentItemRef> availableItems;
    std::vector<Engine::Ref<ItemEquipmentUI>> equipmentItems;
    std::array<TemplateSystems::EquipmentItemRef, 4> mergeItems;
    TemplateSystems::EquipmentItemRef newItem;

    void InitializeSlots();
    void PopulateEquipmentList();
    void OnSelectItem(const TemplateSystems::EquipmentItemRef& equipment, bool isEquipped);
    void AssignToSlot(int32_t slotIndex, const TemplateSystems::EquipmentItemRef& equipment);
    // A tap on input cell slotIndex (1 to 3) gives its item back to the list.
    void OnRemoveFromSlot(int32_t slotIndex);
    bool IsSlotEmpty(const ItemEquipmentUI* slotUI) const;
    void ClearSlot(ItemEquipmentUI* slotUI);
    static bool IsMatchingTypeAndRarity(const TemplateSystems::EquipmentItemRef& item,
                                        const TemplateSystems::EquipmentItemRef& reference);
    void UpdateMergeButtonState();
    TemplateSystems::EquipmentItemRef GetNewItemData() const;
    // The Id one rarity step up: "100002" gives "100102", "129903" gives "1210003"; empty text
    // for an Id that is not six decimal digits.
    static std::string GetNewItemId(const std::string& id);
    TemplateSystems::EquipmentItemRef GetHighestLevelItem() const;
    static TemplateSystems::TypeRarity GetNextRarity(TemplateSystems::TypeRarity currentRarity);
    void UpdateInfo();
    void SortList();
    void OnMergeButtonClicked() { MergeItems(); }
    void MergeItems();
    void OnBackMergeButtonClicked();

    // Three distinct inputs with input 1's Id whose next grade exists in the table.
    bool CanMerge() const;

  protected:
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    bool PopupShowing() const;
    void SetFrame(size_t index, bool shown);
    void ShowMergeButton(bool shown);
};
