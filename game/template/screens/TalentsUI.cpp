/*
 * Shows the talents of one hero and buys levels for them. Setup stores the hero's ID,
 * UpdateHeroDisplay fetches that hero's record, and UpdateTalentCards reads the levels from it, so
 * the three must run in this order. A purchase travels from a card's button to OnUpgradeTalent and
 * the data store, and then both refreshes run again. The arrow buttons go through PageTo, which
 * picks a row and calls Setup with its ID.
 */
#include "game/template/screens/TalentsUI.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "game/gameplay/utils/NumberText.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/UIManager.h"
#include "game/template/menu/Hero3dUI.h"
#include "game/template/progression/DataManager.h"

using TemplateSystems::DataManager;

// The tutorial step this page asks for when the player can afford a first talent.
static constexpr int kTalentTutorialStep = 8;

void TalentsUI::OnEnabled() {
    Setup("0");
}

void TalentsUI::Setup(const std::string& heroId) {
    currentHeroId = heroId;
    UpdateHeroDisplay();
    UpdateTalentCards();
    // A fixed threshold, separate from the price rows the cards read, so changing those prices
    // does not move it.
    if (DataManager::COINS >= 100) {
        if (UISystems::UIManager* screens = UISystems::UIManager::instance.Get()) {
            screens->SetTutorial(kTalentTutorialStep);
        }
    } else {
        // Never shown to a player who cannot buy anything yet.
        UISystems::PlayerPrefsManager::SaveTutorial(kTalentTutorialStep);
    }
}

void TalentsUI::UpdateHeroDisplay() {
    DataManager* store = DataManager::Instance();
    // Without the store the page keeps its former texts and its former hero record.
    if (!store) {
        return;
    }
    equipmentHeroDataCur = store->GetOrAddHeroRecord(currentHeroId);
    const TemplateSystems::HerosInfoData* row = store->GetInfoDataHero(currentHeroId);
    if (heroNameText) {
        // A hero without an info row is shown by its ID.
        heroNameText->SetText(row ? row->Name : currentHeroId);
    }
    if (coinText) {
        coinText->SetText(Korvex::GroupedText(DataManager::COINS));
    }
    if (Hero3dUI* view = Hero3dUI::Instance()) {
        view->ShowHeroById(currentHeroId);
    }
    // The left arrow's button moves on to the next hero, the right one back.
    Engine::Ref<TalentsUI> self(this);
    // This method runs again after each purchase and page turn, so the handlers are assigned, not
    // added; otherwise one press would skip several heroes.
    if (prevHeroButton) {
        prevHeroButton->Clicked().Assign([self] {
            if (self) {
                self->NextHero();
            }
        });
    }
    if (nextHeroButton) {
        nextHeroButton->Clicked().Assign([self] {
            if (self) {
                self->PrevHero();
            }
        });
    }
    CheckShowLockHeros(currentHeroId);
}

void TalentsUI::UpdateTalentCards() {
    // No record has been fetched yet, so there are no levels to show.
    if (!equipmentHeroDataCur) {
        return;
    }
    Engine::Ref<TalentsUI> self(this);
    // All three cards share this callback and tell themselves apart by the kind they pass back.
    // The names given below are also keys: the card compares them to choose its wording, and the
    // store receives them for bonus and upgrade, so a rename has to reach each of those places.
    auto buy = [self](const std::string& kind) {
        if (self) {
            self->OnUpgradeTalent(kind);
        }
    };
    if (talentCards[0]) {
        talentCards[0]->Setup("Attack", equipmentHeroDataCur->Talents.LevelAttack, buy);
    }
    if (talentCards[1]) {
        talentCards[1]->Setup("HP", equipmentHeroDataCur->Talents.LevelHP, buy);
    }
    if (talentCards[2]) {
        talentCards[2]->Setup("Defense", equipmentHeroDataCur->Talents.LevelDefense, buy);
    }
}

void TalentsUI::CheckShowLockHeros(const std::string& id) {
    if (lockNotiUI) {
        lockNotiUI->ShowForHero(id);
    }
}

void TalentsUI::OnUpgradeTalent(const std::string& talentType) {
    // The tutorial step closes on the press itself, even when the purchase then fails.
    if (UISystems::UIManager* screens = UISystems::UIManager::instance.Get()) {
        screens->CloseTutorial(kTalentTutorialStep);
    }
    DataManager* store = DataManager::Instance();
    // Coins and the new level reach storage together.
    if (!store || !store->UpgradeTalent(currentHeroId, talentType)) {
        return;
    }
    // The coin label and the record are refreshed before the cards. All three cards are set up
    // again, since the coins just spent may put the other two out of reach.
    UpdateHeroDisplay();
    UpdateTalentCards();
    if (UISystems::UIManager* screens = UISystems::UIManager::instance.Get()) {
        screens->UpdateCoins();
        screens->Celebrate(nullptr, "sfx_ui_purchase");
    }
}

int32_t TalentsUI::GetTalentPrice(int32_t level) const {
    const DataManager* store = DataManager::Instance();
    // Without a store the price is the largest 32-bit value, so the level looks out of reach
    // rather than free.
    return store ? store->GetTalentPrice(level) : std::numeric_limits<int32_t>::max();
}

void TalentsUI::PageTo(int32_t index) {
    const DataManager* store = DataManager::Instance();
    // The empty test also protects the remainder below from dividing by zero.
    if (!store || !store->HerosInfoData() || store->HerosInfoData()->Data.empty()) {
        return;
    }
    const auto& rows = store->HerosInfoData()->Data;
    const int32_t n = static_cast<int32_t>(rows.size());
    // The remainder of a negative number is negative in C++, hence the added n. With 4 heroes, -1
    // gives -1 + 4 = 3, the last one, and 4 gives 0, the first.
    currentHeroIndex = ((index % n) + n) % n;
    Setup(rows[static_cast<size_t>(currentHeroIndex)].Id);
}

void TalentsUI::PrevHero() {
    PageTo(currentHeroIndex - 1);
}

void TalentsUI::NextHero() {
    PageTo(currentHeroIndex + 1);
}
