/*
 * Fills the popup from one item and keeps that item, the hero id and the calling screen for the
 * buttons. Setup has to run before a button can act, and a successful level-up runs it again to
 * redraw level, price and values. Equipping and unequipping go through the screen, which changes
 * the store and redraws itself, and then the popup closes.
 */
#include "game/template/menu/InfoItemEquipmentPopup.h"
#include "engine/ui/Rectangle.h"
#include "game/gameplay/common/Sfx.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/utils/NumberText.h"
#include "game/template/core/UIManager.h"
#include "game/template/menu/EquipmentUI.h"
#include "game/template/progression/DataManager.h"

using TemplateSystems::DataManager;

namespace {
void Set(const Engine::Ref<Engine::Ui::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}
}  // namespace

void InfoItemEquipmentPopup::Setup(const TemplateSystems::EquipmentItemRef& equipData,
                                   bool equipped, EquipmentUI* screen) {
    DataManager* store = DataManager::Instance();
    if (!equipData || !store) {
        Engine::Log::Warning("[Equipment] The item popup was opened without an item");
        Object().SetActive(false);
        return;
    }
    const TemplateSystems::EquipmentInfData* grade = store->GetEquipmentInfo(equipData->Id);
    if (grade) {
        // Written into the item itself, and before the lookups below, because the colour and the
        // rank-up row are both chosen by rarity.
        equipData->Rarity = grade->Rarity;
    } else {
        Engine::Log::Warning("[Equipment] Item \"" + equipData->Id +
                             "\" has no grade; its stored rarity is kept");
    }
    const glm::vec4 color = store->GetColor(equipData->Rarity);
    const TemplateSystems::RankUpBonusInfoData* row =
        store->GetRankUpBonusInfoData(equipData->Rarity);
    if (!row) {
        Engine::Log::Warning("[Equipment] No rank-up row for rarity " +
                             std::string(ToString(equipData->Rarity)) + "; no level-up");
    }
    // Without a row the cap is 0. No level from 0 up fits under that, so CheckLevelMax turns the
    // level-up off.
    levelMax = row ? row->UpgradeLvMax : 0;
    if (itemlUI) {
        // The popup's own cell gets no handler, so tapping it does nothing.
        itemlUI->SetItem(equipData, false, nullptr);
    }
    isEquipped = equipped;
    equipmentItemData = equipData;
    equipmentUI = screen;
    heroId_ = screen ? screen->currentHeroId : std::string();

    Set(nameText, grade ? grade->Name : equipData->Id);
    Set(typeText, std::string(DisplayName(equipData->Rarity)));
    if (typeText) {
        typeText->SetColor(color);
    }
    Set(hpText, Korvex::GroupedText(equipData->HP));
    Set(damageText, Korvex::GroupedText(equipData->Damage));
    // Levels are stored from 0 and shown from 1: a stored 4 with a cap of 20 reads "5/20".
    Set(LevelText, std::to_string(static_cast<int64_t>(equipData->Level) + 1) + "/" +
                       std::to_string(levelMax));
    Set(desText, " " + (grade ? grade->Description : std::string()));
    // The price is looked up under the next stored level, so an item at 4 asks for 5. A missing
    // price and a price of 0 both show as 0; hasPrice_ keeps them apart for CheckLevelMax.
    const std::optional<int32_t> next = store->FindPriceInfo(equipData->Level + 1);
    hasPrice_ = next.has_value();
    price = next.value_or(0);
    Set(priceText, Korvex::GroupedText(price));
    Set(coinText, Korvex::GroupedText(DataManager::COINS));
    if (coinText) {
        // Too few coins turn the amount red but leave the button enabled, since CheckLevelMax
        // looks only at the level and at whether a price exists.
        coinText->SetColor(DataManager::COINS >= price ? glm::vec4(1.0f)
                                                       : glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    }
    Set(actionButtonText, isEquipped ? "Unequip" : "Equip");
    // The handlers hold a reference that they test first, so a click after the popup is gone does
    // nothing.
    Engine::Ref<InfoItemEquipmentPopup> self(this);
    if (equipButton) {
        equipButton->Clicked().Assign([self] {
            if (self) {
                self->OnEquipButtonClicked();
            }
        });
    }
    if (levelUpButton) {
        levelUpButton->Clicked().Assign([self] {
            if (self) {
                self->OnLevelUpButtonClicked();
            }
        });
    }
    // Has to follow the lines that set the item, levelMax and hasPrice_, as it decides from these
    // three.
    CheckLevelMax();
    if (bonusItemListUI) {
        if (grade) {
            bonusItemListUI->Show(*grade);
        } else {
            // An empty grade is passed on, so that the bonuses of the item shown before do not
            // remain.
            bonusItemListUI->Show(TemplateSystems::EquipmentInfData{});
        }
    }
    if (UISystems::UIManager* screens = UISystems::UIManager::instance.Get()) {
        screens->CloseTutorial(4);
        screens->SetTutorial(5);
    }
}

// More than a query: it also shows or hides the parent of the price label and sets the button. The
// shown level must be below the cap, so with a cap of 20 a stored 18 can still rise (19 < 20) and
// a stored 19 cannot.
bool InfoItemEquipmentPopup::CheckLevelMax() {
    const bool canLevelUp = equipmentItemData && hasPrice_ &&
                            static_cast<int64_t>(equipmentItemData->Level) + 1 < levelMax;
    if (priceText && priceText->Object().Parent()) {
        priceText->Object().Parent()->SetActive(canLevelUp);
    }
    if (levelUpButton) {
        levelUpButton->SetInteractable(canLevelUp);
    }
    return !canLevelUp;
}

void InfoItemEquipmentPopup::OnEquipButtonClicked() {
    EquipmentUI* screen = equipmentUI.Get();
    const TemplateSystems::EquipmentItemRef item = equipmentItemData;
    if (screen && item) {
        if (isEquipped) {
            screen->UnequipItem(item, heroId_);
        } else {
            if (UISystems::UIManager* screens = UISystems::UIManager::instance.Get()) {
                screens->CloseTutorial(5);
                screens->SetTutorial(6);
            }
            screen->EquipItem(item, heroId_);
        }
    }
    // The popup closes even when the screen or the item is missing and nothing was done.
    Object().SetActive(false);
    Korvex::PlaySfx("Click");
}

void InfoItemEquipmentPopup::OnLevelUpButtonClicked() {
    if (!equipmentItemData) {
        return;
    }
    Engine::Log::Warning(std::to_string(equipmentItemData->Level) + " Max Level " +
                         std::to_string(levelMax));
    // Checked again at the click, so the store is not asked to raise an item that is at its cap or
    // has no next price.
    if (CheckLevelMax()) {
        return;
    }
    DataManager* store = DataManager::Instance();
    // A refusal by the store ends here: no redraw, no sound and no effect.
    if (!store || !store->LevelUpItem(equipmentItemData)) {
        return;
    }
    Setup(equipmentItemData, isEquipped, equipmentUI.Get());
    Korvex::PlaySfx("Click");
    UISystems::UIManager::CelebrateHere(
        levelUpButton ? levelUpButton->Object().GetComponent<Engine::Ui::Rectangle>() : nullptr,
        "sfx_ui_purchase");
}

void InfoItemEquipmentPopup::ClosePopup() {
    Object().SetActive(false);
}

void InfoItemEquipmentPopup::OnDisabled() {
    // A level-up changes the item without telling the screen, so closing the popup is when the
    // totals and cells behind it catch up. A screen that is gone or hidden is left alone.
    if (EquipmentUI* screen = equipmentUI.Get(); screen && screen->Object().ActiveInHierarchy()) {
        screen->UpdateHeroDisplay();
        screen->PopulateEquipmentList();
    }
}
