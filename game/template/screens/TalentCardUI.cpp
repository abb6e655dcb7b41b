/*
 * Fills one talent card from the stored tables and hands a press to the caller's callback. Bonus
 * and price both belong to the level after the current one, and the price decides which background
 * shows and whether the button reacts. The card spends nothing itself: the callback does the
 * purchase and is expected to call Setup again for the new state.
 */
#include "game/template/screens/TalentCardUI.h"

#include <optional>

#include "engine/core/Concat.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/utils/NumberText.h"
#include "game/template/progression/DataManager.h"

using TemplateSystems::DataManager;

void TalentCardUI::Setup(const std::string& type, int32_t currentLevel,
                         std::function<void(const std::string&)> onUpgrade) {
    talentType = type;
    const DataManager* store = DataManager::Instance();
    if (nameText) {
        nameText->SetText(type);
    }
    if (levelText) {
        levelText->SetText("Lv." + std::to_string(currentLevel));
    }
    // Widened to 64 bits so that adding 1 to the largest level cannot overflow. The bonus lookup
    // clamps it back to 32 bits.
    const int64_t next = static_cast<int64_t>(currentLevel) + 1;
    if (bonusText) {
        const int32_t bonus =
            store ? store->GetTalentBonus(static_cast<int32_t>(std::min<int64_t>(next, INT32_MAX)),
                                          type)
                  : 0;
        // Defense is a share of every hit taken off.
        bonusText->SetText(Engine::Concat(Engine::Concat("+", std::to_string(bonus)),
                                          type == "Defense" ? "%" : ""));
    }
    if (effectText) {
        effectText->SetText(type == "Defense" ? "less damage"
                            : type == "HP"    ? "hit points"
                                              : "attack");
    }
    // Kept optional so that a missing row differs from a price of 0: both print 0, but only a real
    // price can be affordable. At level 3 the search wants the row of level 4.
    std::optional<int32_t> price;
    if (store && store->TalentsInfoData()) {
        for (const auto& row : store->TalentsInfoData()->Data) {
            if (row.Level == next) {
                price = row.Gold;
                break;
            }
        }
    }
    if (priceText) {
        priceText->SetText(Korvex::GroupedText(price.value_or(0)));
    }
    // At the last level there is nothing more to buy.
    const bool affordable = price && DataManager::COINS >= *price;
    if (bgActiveImage) {
        bgActiveImage->Object().SetActive(affordable);
    }
    if (bgUnactiveImage) {
        bgUnactiveImage->Object().SetActive(!affordable);
    }
    if (upgradeButton) {
        upgradeButton->SetInteractable(affordable);
        Engine::Ref<TalentCardUI> self(this);
        upgradeButton->Clicked().Assign([self, onUpgrade = std::move(onUpgrade)] {
            if (self && onUpgrade) {
                // Copied because the callback can run Setup on this same card, which writes
                // talentType while the callback is still using its argument.
                const std::string kind = self->talentType;
                onUpgrade(kind);
            }
        });
    }
}
