/*
 * Runs the merge screen on a working copy of the bag. Taps move items from availableItems into
 * mergeItems and back, and after each move the preview, the cell list and the merge button are
 * worked out again. mergeItems and the slot cells must change together, because selection looks at
 * the cells while the merge rule looks at mergeItems. The DataManager's bag changes when
 * MergeItems commits, after which the screen reloads its copy.
 */
#include "game/template/menu/MergeUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/template/menu/EquipmentUI.h"
#include "game/template/menu/ItemCellList.h"
#include "game/template/progression/DataManager.h"
#include "game/template/progression/ItemId.h"

using TemplateSystems::DataManager;
using TemplateSystems::EquipmentItemData;
using TemplateSystems::EquipmentItemRef;
using TemplateSystems::TypeRarity;

namespace {
EquipmentItemRef EmptyItem() {
    return std::make_shared<EquipmentItemData>();
}

// Matches by pointer, so of two items with equal values the one tapped is taken out. An item that
// is not in the list changes nothing.
void Remove(std::vector<EquipmentItemRef>& list, const EquipmentItemRef& item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) {
        list.erase(it);
    }
}
}  // namespace

void MergeUI::OnEnabled() {
    availableItems.clear();
    if (const DataManager* store = DataManager::Instance()) {
        availableItems = store->BagEquipmentData();
    }
    newItem = EmptyItem();
    UpdateInfo();
    // This also empties entry 0, which UpdateInfo has just set; the preview returns to it with the
    // next UpdateInfo.
    mergeItems.fill(nullptr);
    InitializeSlots();
    PopulateEquipmentList();
    ShowMergeButton(false);
}

void MergeUI::OnDisabled() {
    // The equipment screen may show the bag as it was before a merge, so it is rebuilt if it is
    // active behind this one.
    if (EquipmentUI* screen = equipmentUI.Get(); screen && screen->Object().ActiveInHierarchy()) {
        screen->UpdateHeroDisplay();
        screen->PopulateEquipmentList();
    }
}

void MergeUI::SetFrame(size_t index, bool shown) {
    if (slotsBG[index]) {
        slotsBG[index]->SetActive(shown);
    }
}

void MergeUI::ShowMergeButton(bool shown) {
    if (mergeButton) {
        mergeButton->Object().SetActive(shown);
    }
}

// Acts as a lock: while the result popup is up, selecting, removing and merging are all refused.
bool MergeUI::PopupShowing() const {
    return mergeCompletePopup && mergeCompletePopup->Object().ActiveInHierarchy();
}

void MergeUI::InitializeSlots() {
    SetFrame(0, true);
    SetFrame(1, true);
    SetFrame(2, false);
    SetFrame(3, false);
    for (auto& slot : slots) {
        ClearSlot(slot.Get());
    }
}

void MergeUI::PopulateEquipmentList() {
    // The sort leaves out null items, so the filter below can read item->Rarity without a check.
    availableItems = DataManager::SortBagEquipmentData(availableItems);
    // The highest rarity has nothing to merge into.
    ItemCellList::Fill(
        equipmentItems, Object().GetWorld(), itemEquipmentTemplate, availableItemsContent,
        availableItems, ItemCellList::Bound(this, &MergeUI::OnSelectItem),
        [](const EquipmentItemRef& item) { return item->Rarity != TypeRarity::Immortal2; });
}

void MergeUI::OnSelectItem(const EquipmentItemRef& equipment, bool /*isEquipped*/) {
    if (PopupShowing() || !equipment) {
        return;
    }
    // Slots fill in the order 1, 2, 3. The first item fixes the Id that the other two must share;
    // a tap on an item that fits no free slot moves nothing.
    if (IsSlotEmpty(slots[1].Get())) {
        AssignToSlot(1, equipment);
        SetFrame(2, true);
        SetFrame(3, true);
    } else if (IsSlotEmpty(slots[2].Get()) && IsMatchingTypeAndRarity(equipment, mergeItems[1])) {
        Engine::Log::Error("2");
        AssignToSlot(2, equipment);
        SetFrame(3, true);
        UpdateMergeButtonState();
        return;
    } else if (IsSlotEmpty(slots[3].Get()) && IsMatchingTypeAndRarity(equipment, mergeItems[1])) {
        AssignToSlot(3, equipment);
    }
    UpdateMergeButtonState();
}

void MergeUI::AssignToSlot(int32_t slotIndex, const EquipmentItemRef& equipment) {
    if (slotIndex < 1 || slotIndex > 3) {
        return;
    }
    const size_t i = static_cast<size_t>(slotIndex);
    // Taken out of the screen's copy alone, so that the same item cannot be tapped into a second
    // slot. The DataManager still owns it.
    Remove(availableItems, equipment);
    mergeItems[i] = equipment;
    if (slots[i]) {
        Engine::Ref<MergeUI> self(this);
        // The cell keeps this handler after the call returns, so it tests its Ref before using the
        // screen.
        slots[i]->SetItem(equipment, true, [self, slotIndex](const EquipmentItemRef&, bool) {
            if (self) {
                self->OnRemoveFromSlot(slotIndex);
            }
        });
    }
    newItem = GetNewItemData();
    UpdateInfo();
    // The list is rebuilt before SortList, which hides cells of the new list; the other way round
    // the filter would be lost.
    PopulateEquipmentList();
    SortList();
}

// Despite the name this orders nothing: it hides the cells whose Id differs from input 1. With
// slot 1 empty nothing matches and all cells would be hidden, so it is called just while slot 1 is
// filled.
void MergeUI::SortList() {
    const EquipmentItemRef& first = mergeItems[1];
    for (const auto& cell : equipmentItems) {
        if (cell) {
            cell->Object().SetActive(IsMatchingTypeAndRarity(cell->ItemEquipmentData(), first));
        }
    }
}

// Builds the preview from the inputs present, so one item in slot 1 is enough. HP and damage come
// from the highest-level input plus the rank-up row of the new rarity: a best input with 120 HP
// and a row giving 30 makes 150. The other inputs' values are not added.
EquipmentItemRef MergeUI::GetNewItemData() const {
    const EquipmentItemRef best = GetHighestLevelItem();
    if (!best || !mergeItems[1]) {
        return EmptyItem();
    }
    auto result = std::make_shared<EquipmentItemData>();
    result->Id = GetNewItemId(mergeItems[1]->Id);
    result->Level = best->Level;
    result->Rarity = GetNextRarity(best->Rarity);
    result->HP = best->HP;
    result->Damage = best->Damage;
    const DataManager* store = DataManager::Instance();
    const TemplateSystems::RankUpBonusInfoData* row =
        store ? store->GetRankUpBonusInfoData(result->Rarity) : nullptr;
    if (row) {
        result->HP += row->HPRankUp;
        result->Damage += row->DamageRankUp;
    } else {
        Engine::Log::Warning("[Merge] No rank-up row for rarity " +
                             std::string(ToString(result->Rarity)) + "; no rank-up bonus");
    }
    return result;
}

// The step is the two digits after the first two: "100902" has step 9 and gives "101002". Smaller
// results are padded to two digits so that the last two digits keep their place.
std::string MergeUI::GetNewItemId(const std::string& id) {
    const std::optional<int> step = TemplateSystems::ItemId::RarityStep(id);
    if (!step) {
        return {};
    }
    std::string next = std::to_string(*step + 1);
    if (next.size() < 2) {
        next.insert(0, 2 - next.size(), '0');
    }
    return id.substr(0, 2) + next + id.substr(4);
}

EquipmentItemRef MergeUI::GetHighestLevelItem() const {
    EquipmentItemRef best;
    for (size_t i = 1; i <= 3; ++i) {
        // The comparison is strict, so on a tie the lower slot wins: levels 2, 5, 5 pick slot 2.
        if (mergeItems[i] && (!best || mergeItems[i]->Level > best->Level)) {
            best = mergeItems[i];
        }
    }
    return best;
}

// Stops at Immortal2. Below it the next enum value is taken, so the values of TypeRarity must run
// without gaps in rising order.
TypeRarity MergeUI::GetNextRarity(TypeRarity currentRarity) {
    return currentRarity >= TypeRarity::Immortal2
               ? TypeRarity::Immortal2
               : static_cast<TypeRarity>(static_cast<int32_t>(currentRarity) + 1);
}

void MergeUI::UpdateInfo() {
    if (!newItem) {
        newItem = EmptyItem();
    }
    // Entry 0 mirrors newItem; callers set newItem first and then call this to bring the entry,
    // the labels and the preview cell into line.
    mergeItems[0] = newItem;
    if (hpText) {
        hpText->SetText(std::to_string(newItem->HP));
    }
    if (damageText) {
        damageText->SetText(std::to_string(newItem->Damage));
    }
    if (slots[0]) {
        slots[0]->SetItem(newItem, false, nullptr);
    }
}

bool MergeUI::IsSlotEmpty(const ItemEquipmentUI* slotUI) const {
    return !slotUI || slotUI->IsSlotEmpty();
}

void MergeUI::ClearSlot(ItemEquipmentUI* slotUI) {
    if (slotUI) {
        slotUI->Clear();
    }
}

// Compares the Id alone. A null on either side never matches.
bool MergeUI::IsMatchingTypeAndRarity(const EquipmentItemRef& item,
                                      const EquipmentItemRef& reference) {
    return item && reference && item->Id == reference->Id;
}

bool MergeUI::CanMerge() const {
    const EquipmentItemRef& a = mergeItems[1];
    const EquipmentItemRef& b = mergeItems[2];
    const EquipmentItemRef& c = mergeItems[3];
    // The pointers must differ as well as the Ids agree: one item may not count as two inputs.
    if (!a || !b || !c || a == b || a == c || b == c) {
        return false;
    }
    if (!IsMatchingTypeAndRarity(b, a) || !IsMatchingTypeAndRarity(c, a)) {
        return false;
    }
    const DataManager* store = DataManager::Instance();
    const std::string next = GetNewItemId(a->Id);
    // An Id with a next step still cannot merge if the equipment table has no such grade.
    return store && !next.empty() && store->GetEquipmentInfo(next) != nullptr;
}

void MergeUI::UpdateMergeButtonState() {
    ShowMergeButton(!PopupShowing() && CanMerge());
}

void MergeUI::OnRemoveFromSlot(int32_t slotIndex) {
    if (PopupShowing() || slotIndex < 1 || slotIndex > 3) {
        return;
    }
    const size_t i = static_cast<size_t>(slotIndex);
    // A copy, not a reference, because the entry is set to null below while the item is still
    // needed.
    const EquipmentItemRef equipment = mergeItems[i];
    if (equipment) {
        Engine::Log::Error("OnRemoveFromSlot " + equipment->Id);
        availableItems.push_back(equipment);
        mergeItems[i] = nullptr;
        ClearSlot(slots[i].Get());
        // Input 1 sets the Id for the others, so taking it out sends inputs 2 and 3 back as well.
        // SortList is not called here, which leaves the whole list on show for a new first choice.
        if (i == 1) {
            for (size_t j : {size_t(2), size_t(3)}) {
                if (mergeItems[j]) {
                    availableItems.push_back(mergeItems[j]);
                }
                mergeItems[j] = nullptr;
            }
            ClearSlot(slots[0].Get());
            ClearSlot(slots[2].Get());
            ClearSlot(slots[3].Get());
            newItem = EmptyItem();
            UpdateInfo();
            SetFrame(2, false);
            SetFrame(3, false);
            if (backButton) {
                backButton->Object().SetActive(true);
            }
            PopulateEquipmentList();
        } else {
            // The preview follows the inputs left: the one taken out may have been the best.
            newItem = GetNewItemData();
            UpdateInfo();
            PopulateEquipmentList();
            SortList();
        }
    }
    UpdateMergeButtonState();
}

void MergeUI::MergeItems() {
    // One merge per set of inputs: presses while its result shows, or with inputs that no
    // longer make a merge, do nothing.
    if (PopupShowing() || !CanMerge()) {
        ShowMergeButton(false);
        return;
    }
    DataManager* store = DataManager::Instance();
    // The bag gets its own object, separate from the preview that slot 0 and newItem share.
    const EquipmentItemRef result = std::make_shared<EquipmentItemData>(*newItem);
    Engine::Log::Error("MergeItems");
    if (!store || !store->MergeItems({mergeItems[1], mergeItems[2], mergeItems[3]}, result)) {
        // The store refused and changed nothing, so the screen starts again from the bag as it
        // stands.
        OnEnabled();
        return;
    }
    ShowMergeButton(false);
    if (mergeCompletePopup) {
        mergeCompletePopup->Setup(result);
    }
    newItem = EmptyItem();
    UpdateInfo();
    InitializeSlots();
    mergeItems.fill(nullptr);
    // Read again from the store: the three inputs are gone from its bag and the result is in it.
    availableItems = store->BagEquipmentData();
    PopulateEquipmentList();
}

void MergeUI::OnBackMergeButtonClicked() {
    // Nothing has to be handed back, since items waiting in the slots never left the DataManager's
    // bag.
    Object().SetActive(false);
}
