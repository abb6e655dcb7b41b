/*
 * Holds the id of one hero as the page's state and redraws from the data store around it. The hero
 * half shows the name, totals and worn items; the list half refills the bag cells. Taps on worn
 * and bag cells reach the same handler, which opens the popup, and the popup calls back here to
 * equip or unequip, after which both halves are redrawn. Paging redraws the hero half alone, since
 * the bag is read without regard to the hero.
 */
#include "game/template/menu/EquipmentUI.h"

#include "engine/core/Concat.h"
#include "engine/core/Log.h"
#include "game/gameplay/utils/NumberText.h"
#include "game/template/core/UIManager.h"
#include "game/template/menu/Hero3dUI.h"
#include "game/template/menu/InfoItemEquipmentPopup.h"
#include "game/template/menu/ItemCellList.h"
#include "game/template/progression/DataManager.h"
#include "game/template/progression/TypeEquipment.h"

using TemplateSystems::DataManager;
using TemplateSystems::EquipmentItemRef;
using TemplateSystems::TypeEquipment;

namespace {
UISystems::UIManager* Screens() {
    return UISystems::UIManager::instance.Get();
}
}  // namespace

void EquipmentUI::OnFirstActive() {
    // The popup starts closed; a tap on an item opens it.
    if (infoItemEquipmentPopup) {
        infoItemEquipmentPopup->SetActive(false);
    }
}

void EquipmentUI::OnEnabled() {
    // Enabling the page goes back to hero "0", so a Setup call for another hero has to come after
    // it to last.
    currentHeroId = std::string("0");  // not from a literal: see engine/core/Concat.h
    UpdateHeroDisplay();
    PopulateEquipmentList();
}

void EquipmentUI::Setup(const std::string& heroId) {
    currentHeroId = heroId;
    UpdateHeroDisplay();
    PopulateEquipmentList();
}

void EquipmentUI::UpdateUI() {
    UpdateHeroDisplay();
    PopulateEquipmentList();
}

void EquipmentUI::UpdateHeroDisplay() {
    DataManager* store = DataManager::Instance();
    // Without a store the page keeps what it last showed.
    if (!store) {
        return;
    }
    // The slot lookup below reads this record, so it has to be fetched first and for the same hero
    // as the texts.
    equipmentHeroDataCur = store->GetOrAddHeroRecord(currentHeroId);
    const TemplateSystems::HerosInfoData* row = store->GetInfoDataHero(currentHeroId);
    if (!row) {
        Engine::Log::Warning("[Equipment] No hero row for id " + currentHeroId);
    }
    if (heroNameText) {
        // The id stands in for the name when the hero has no row; the totals are still asked for
        // by id.
        heroNameText->SetText(row ? row->Name : currentHeroId);
    }
    if (hpText) {
        hpText->SetText(Engine::Concat(" ", Korvex::GroupedText(store->GetHeroHP(currentHeroId))));
    }
    if (attackText) {
        attackText->SetText(
            Engine::Concat(" ", Korvex::GroupedText(store->GetHeroAttack(currentHeroId))));
    }
    if (UISystems::UIManager* screens = Screens()) {
        screens->UpdateCoins();
    }
    static constexpr TypeEquipment kLeft[] = {TypeEquipment::SubWeapon, TypeEquipment::Ring,
                                              TypeEquipment::Necklace};
    static constexpr TypeEquipment kRight[] = {TypeEquipment::Hat, TypeEquipment::Shirt,
                                               TypeEquipment::Gloves};
    // Worn items are keyed by the name of their slot type. A missing key gives null, which goes on
    // to the cell and hides it.
    auto worn = [&](TypeEquipment slot) -> EquipmentItemRef {
        const auto& slots = equipmentHeroDataCur->Equipment;
        const auto it = slots.find(std::string(ToString(slot)));
        return it == slots.end() ? nullptr : it->second;
    };
    // Both columns are filled by index, so kLeft and kRight must keep the order of the cells in
    // leftSlots and rightSlots: i = 0 sets SubWeapon on the left and Hat on the right.
    for (size_t i = 0; i < 3; ++i) {
        UpdateSlot(leftSlots[i].Get(), worn(kLeft[i]));
        UpdateSlot(rightSlots[i].Get(), worn(kRight[i]));
    }
    UpdateHeroRenderTexture();
    CheckShowLockHeros(currentHeroId);
}

void EquipmentUI::PopulateEquipmentList() {
    const DataManager* store = DataManager::Instance();
    if (!store) {
        ItemCellList::Clear(equipmentItems);
        return;
    }
    // The list is sorted before it is shown, and its cells report a tap with isEquipped false,
    // which makes the popup offer "Equip".
    ItemCellList::Fill(equipmentItems, Object().GetWorld(), itemEquipmentTemplate,
                       equipmentListContent,
                       DataManager::SortBagEquipmentData(store->BagEquipmentData()),
                       ItemCellList::Bound(this, &EquipmentUI::OnItemClicked));
}

void EquipmentUI::OnItemClicked(const EquipmentItemRef& equipment, bool isEquipped) {
    if (!infoItemEquipmentPopup) {
        return;
    }
    // Switched on before its Setup, because Setup switches the popup off again when it has no item
    // to show. In the other order it would stay open and empty.
    infoItemEquipmentPopup->SetActive(true);
    if (auto* popup = infoItemEquipmentPopup->GetComponent<InfoItemEquipmentPopup>()) {
        popup->Setup(equipment, isEquipped, this);
    }
}

void EquipmentUI::EquipItem(const EquipmentItemRef& equipment, const std::string& heroId) {
    if (DataManager* store = DataManager::Instance()) {
        // An empty hero id means the hero on the page. The redraw that follows does not depend on
        // whether the store moved the item.
        store->EquipItem(heroId.empty() ? currentHeroId : heroId, equipment);
    }
    Refresh();
}

void EquipmentUI::UnequipItem(const EquipmentItemRef& equipment, const std::string& heroId) {
    if (DataManager* store = DataManager::Instance()) {
        store->UnequipItem(heroId.empty() ? currentHeroId : heroId, equipment);
    }
    Refresh();
}

void EquipmentUI::Refresh() {
    UpdateHeroDisplay();
    PopulateEquipmentList();
}

// Takes an index that may lie one step outside the rows and shows the hero it wraps to. Without
// rows the current hero and index stay as they are.
void EquipmentUI::PageTo(int32_t index) {
    if (UISystems::UIManager* screens = Screens()) {
        screens->CloseTutorial(6);
        screens->SetTutorial(7);
    }
    const DataManager* store = DataManager::Instance();
    if (!store || !store->HerosInfoData()) {
        return;
    }
    const auto& rows = store->HerosInfoData()->Data;
    const int32_t n = static_cast<int32_t>(rows.size());
    if (n == 0) {
        return;
    }
    // The remainder of a negative number is negative in C++, so n is added before the second one.
    // With 4 heroes, -1 becomes (-1 + 4) % 4 = 3, and 4 becomes 0.
    currentHeroIndex = ((index % n) + n) % n;
    currentHeroId = rows[static_cast<size_t>(currentHeroIndex)].Id;
    UpdateHeroDisplay();
}

void EquipmentUI::PrevHero() {
    PageTo(currentHeroIndex - 1);
}

void EquipmentUI::NextHero() {
    PageTo(currentHeroIndex + 1);
}

void EquipmentUI::OpenPoupMerge() {
    if (mergePopup) {
        mergePopup->SetActive(true);
    }
}

void EquipmentUI::UpdateSlot(ItemEquipmentUI* slotUI, const EquipmentItemRef& equipment) {
    if (!slotUI) {
        return;
    }
    // The flag marks the cell as worn, so a tap on it opens the popup with "Unequip".
    slotUI->SetItem(equipment, true, ItemCellList::Bound(this, &EquipmentUI::OnItemClicked));
}

void EquipmentUI::UpdateHeroRenderTexture() {
    if (Hero3dUI* view = Hero3dUI::Instance()) {
        view->ShowHeroById(currentHeroId);
    }
}

void EquipmentUI::CheckShowLockHeros(const std::string& id) {
    if (lockNotiUI) {
        lockNotiUI->ShowForHero(id);
    }
}
