#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Rectangle.h"
#include "game/template/menu/ItemEquipmentUI.h"
#include "game/template/menu/LockNotiUI.h"
#include "game/template/progression/EquipmentHeroData.h"

// The equipment page: one hero at a time (name, totals, model, the six slots) over every item
// in the bag. Tapping an item opens the item popup; the arrows page through the heroes.
class EquipmentUI : public Engine::Component {
  public:
    Engine::Ref<Engine::Ui::RawImage> heroImage;
    // SubWeapon, Ring, Necklace.
    std::array<Engine::Ref<ItemEquipmentUI>, 3> leftSlots;
    // Hat, Shirt, Gloves.
    std::array<Engine::Ref<ItemEquipmentUI>, 3> rightSlots;
    Engine::Ref<Engine::Ui::Label> heroNameText, hpText, attackText;
    Engine::Ref<Engine::Ui::Button> prevHeroButton, nextHeroButton;
    Engine::Ref<LockNotiUI> lockNotiUI;
    Engine::Ref<Engine::Ui::Rectangle> equipmentListContent;
    Engine::ObjectTemplate itemEquipmentTemplate;
    Engine::Ref<Engine::SceneObject> infoItemEquipmentPopup;
    Engine::Ref<Engine::SceneObject> mergePopup;
    int32_t currentHeroIndex = 0;
    std::vector<Engine::Ref<ItemEquipmentUI>> equipmentItems;
    std::string currentHeroId;
    TemplateSystems::EquipmentHeroRef equipmentHeroDataCur;

    void Setup(const std::string& heroId);
    void UpdateUI();
    void UpdateHeroDisplay();
    void PopulateEquipmentList();
    void OnItemClicked(const TemplateSystems::EquipmentItemRef& equipment, bool isEquipped);
    // Moves a bag item into its slot of the hero (the shown one unless named); an item already
    // there goes to the end of the bag. Nothing happens unless the bag holds this very item.
    void EquipItem(const TemplateSystems::EquipmentItemRef& equipment,
                   const std::string& heroId = {});
    // Empties the item's slot of the hero and puts the item at the end of the bag. Nothing
    // happens unless that slot of that hero holds this very item.
    void UnequipItem(const TemplateSystems::EquipmentItemRef& equipment,
                     const std::string& heroId = {});
    void PrevHero();
    void NextHero();
    void OpenPoupMerge();
    void UpdateSlot(ItemEquipmentUI* slotUI, const TemplateSystems::EquipmentItemRef& equipment);
    void UpdateHeroRenderTexture();
    void CheckShowLockHeros(const std::string& id);

  protected:
    void OnEnabled() override;
    void OnFirstActive() override;

  private:
    void PageTo(int32_t index);
    void Refresh();
};
