/*
 * Builds the list of bonus lines for one equipment grade. Show keeps the grade and starts a
 * rebuild, which removes the old lines, asks the store for the active and locked grades, turns
 * their bonuses into texts and makes one copy of the template per line.
 */
#include "game/template/screens/BonusItemListUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/gameplay/utils/NumberText.h"
#include "game/template/progression/DataManager.h"

using TemplateSystems::BonusItemData;
using TemplateSystems::BonusItemType;
using TemplateSystems::DataManager;
using TemplateSystems::EquipmentInfData;
using TemplateSystems::TypeBonus;

void BonusItemListUI::Show(const EquipmentInfData& equipment) {
    selectedEquipment = equipment;
    UpdateBonusListView();
}

void BonusItemListUI::UpdateBonusListView() {
    for (const auto& line : bonusUIItems) {
        // A line whose object is already gone leaves an empty reference, which must not be
        // followed.
        if (line) {
            line->Object().GetWorld().Destroy(line->Object());
        }
    }
    bonusUIItems.clear();
    const DataManager* store = DataManager::Instance();
    // Checked after the old lines went, so without a store, template or content the list ends up
    // empty instead of showing the previous grade.
    if (!store || !bonusItemTemplate.Valid() || !listViewContent) {
        return;
    }
    const auto [active, locked] = store->GetActiveAndLockedEquipmentInfData(selectedEquipment);
    std::vector<BonusItemData> lines;
    for (const auto& g : active) {
        for (auto& line : GetBonusItems(g, BonusItemType::Active)) {
            lines.push_back(std::move(line));
        }
    }
    // Added after the active ones, so that locked lines stand at the end of the list.
    for (const auto& g : locked) {
        for (auto& line : GetBonusItems(g, BonusItemType::Lock)) {
            lines.push_back(std::move(line));
        }
    }
    Engine::World& world = Object().GetWorld();
    for (const BonusItemData& line : lines) {
        Engine::SceneObject& copy =
            world.Instantiate(bonusItemTemplate, &listViewContent->GetTransform());
        BonusItemUI* ui = copy.GetComponent<BonusItemUI>();
        if (!ui) {
            continue;
        }
        bonusUIItems.emplace_back(ui);
        ui->Setup(line);
    }
}

std::vector<BonusItemData> BonusItemListUI::GetBonusItems(const EquipmentInfData& equip,
                                                          BonusItemType type) {
    std::vector<BonusItemData> items;
    // Walks the enum by number, 0 to 10, and so needs values without gaps and BonusMaxHP as the
    // last one; a bonus added behind it would not be listed.
    for (int b = static_cast<int>(TypeBonus::BonusDamage);
         b <= static_cast<int>(TypeBonus::BonusMaxHP); ++b) {
        const float value = equip.GetBonus(static_cast<TypeBonus>(b));
        // Only an exact zero is left out; a negative bonus still gets its line.
        if (value != 0.0f) {
            items.push_back(CreateBonusItem(static_cast<TypeBonus>(b), value, equip.Rarity, type));
        }
    }
    return items;
}

BonusItemData BonusItemListUI::CreateBonusItem(TypeBonus typeBonus, float value,
                                               TemplateSystems::TypeRarity rarity,
                                               BonusItemType type) {
    std::string text = DataManager::GetInfoBonusEqupment(typeBonus);
    const size_t at = text.find("{0}");
    // Replaces the first "{0}", three characters long, with the value; a text without it is shown
    // unchanged.
    if (at != std::string::npos) {
        text.replace(at, 3, Korvex::ShortestText(value));
    }
    return BonusItemData{type, std::move(text), rarity};
}
