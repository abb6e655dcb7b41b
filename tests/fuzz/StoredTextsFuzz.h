#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/ContentReport.h"
#include "game/template/progression/DataManager.h"
#include "game/template/progression/ProgressionContent.h"
#include "game/template/progression/SavedEquipmentJson.h"
#include "tests/fuzz/FuzzCheck.h"

namespace Korvex::Fuzz {

// The shipped progression tables, read once: the store's rules run against them.
inline const TemplateSystems::ProgressionTables& ShippedTables() {
    static const TemplateSystems::ProgressionTables tables = [] {
        Engine::ContentReport report;
        auto loaded = TemplateSystems::ProgressionContent::Load(LANEHOLD_CONTENT_DIR, report);
        Require(report.Ok(), "the shipped progression tables have faults:\n" + report.ToString());
        return loaded;
    }();
    return tables;
}

namespace Detail {

inline std::string JoinFaults(const std::optional<std::string>& fault,
                              const TemplateSystems::SavedEquipmentJson::UnreadableEntries& left) {
    std::string text = fault ? *fault + "\n" : "";
    for (const auto& entry : left) {
        text += entry.fault + "\n";
    }
    return text;
}

// What the game does with every stored item: sort the bag, find its grade, price its next
// level, colour its rarity.
inline void UseItems(const TemplateSystems::DataManager& store,
                     const std::vector<TemplateSystems::EquipmentItemRef>& items) {
    using TemplateSystems::DataManager;
    for (const auto& item : DataManager::SortBagEquipmentData(items)) {
        Require(item != nullptr, "the sorted bag holds an empty entry");
        (void)DataManager::GetEquipmentType(item->Id);
        (void)DataManager::GetImageID(item->Id);
        (void)store.GetEquipmentInfo(item->Id);
        (void)store.FindPriceInfo(item->Level);
        (void)store.GetColor(item->Rarity);
        (void)DataManager::GetStar(item->Rarity);
        (void)store.GetRankUpBonusInfoData(item->Rarity);
    }
}

}  // namespace Detail

}  // namespace Korvex::Fuzz
