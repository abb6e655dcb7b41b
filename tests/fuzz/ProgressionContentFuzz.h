#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/template/progression/DataManager.h"
#include "game/template/progression/ProgressionContent.h"
#include "tests/fuzz/ContentFuzz.h"

namespace Korvex::Fuzz {

using TemplateSystems::ProgressionContent;

// The files the progression loader reads, in its order.
inline const std::vector<std::string_view> kProgressionFiles = {
    ProgressionContent::HEROS_INFO_FILE,   ProgressionContent::EQUIPMENT_FILE,
    ProgressionContent::UPGRADE_COST_FILE, ProgressionContent::RANK_UP_FILE,
    ProgressionContent::TALENTS_FILE,      ProgressionContent::RARITY_COLORS_FILE,
};

namespace Detail {

// Whatever the tables hold, the store's price, bonus and colour rules answer for every level,
// rarity, grade and hero, even far out of range. The grades' families are asked of only where
// the input is the equipment table: otherwise they are the shipped ones, the same every time.
inline void CheckProgression(const GameContent& content, bool equipment) {
    using namespace TemplateSystems;
    const DataManager store(content.progressionTables);
    for (int32_t level : {-1, 0, 1, 2, 10, 100, 1'000'000, INT32_MAX - 1, INT32_MAX}) {
        (void)store.GetPriceInfo(level);
        (void)store.FindPriceInfo(level);
        (void)store.GetTalentPrice(level);
        for (std::string_view type : {"HP", "Attack", "Defense", "Other"}) {
            (void)store.GetTalentBonus(level, type);
        }
    }
    for (int32_t rarity = -1; rarity <= TypeRarityCount; ++rarity) {
        const auto type = static_cast<TypeRarity>(rarity);
        (void)store.GetColor(type);
        (void)DataManager::GetStar(type);
        (void)store.GetRankUpBonusInfoData(type);
    }
    if (const auto& grades = store.EquipmentInfoData(); grades && equipment) {
        // A family asked of once (through its first grade): every grade of it answers alike.
        std::set<std::string_view> families;
        for (const EquipmentInfData& grade : grades->Data) {
            Require(store.GetEquipmentInfo(grade.ID) != nullptr,
                    "grade " + grade.ID + " not found");
            if (families.insert(grade.Name).second) {
                (void)store.GetRelatedEquipmentInfDataList(grade);
                (void)store.GetActiveAndLockedEquipmentInfData(grade);
            }
        }
    }
    if (const auto& heroes = store.HerosInfoData()) {
        for (const HerosInfoData& hero : heroes->Data) {
            (void)store.GetHeroHP(hero.Id);
            (void)store.GetHeroAttack(hero.Id);
        }
    }
}

}  // namespace Detail

namespace Detail {

// The shipped tables, read once: each input reads only its own table, so that a target's time
// goes to the table it fuzzes.
inline const TemplateSystems::ProgressionTables& ShippedTables() {
    static const TemplateSystems::ProgressionTables tables = [] {
        Engine::ContentReport report;
        return ProgressionContent::Load(LANEHOLD_CONTENT_DIR, report);
    }();
    return tables;
}

template <size_t Index>
void LoadOneTable(ContentLoad& load, GameContent& content) {
    content.progressionTables =
        ProgressionContent::LoadOne(load, kProgressionFiles[Index], ShippedTables());
}

inline constexpr ContentLoaderFunction kLoadOneTable[] = {
    &LoadOneTable<0>, &LoadOneTable<1>, &LoadOneTable<2>,
    &LoadOneTable<3>, &LoadOneTable<4>, &LoadOneTable<5>,
};

}  // namespace Detail

// One input as one progression table (`file`, one of kProgressionFiles) beside the shipped others.
inline std::string ProgressionContentFile(std::string_view file, const uint8_t* data, size_t size,
                                          const std::filesystem::path& dir) {
    size_t index = 0;
    while (index + 1 < kProgressionFiles.size() && kProgressionFiles[index] != file) {
        ++index;
    }
    const ContentInput input{file, {}, {Detail::kLoadOneTable[index]}};
    const bool equipment = file == ProgressionContent::EQUIPMENT_FILE;
    return LoadContentInput(input, data, size, dir,
                            [equipment](const GameContent& content, const Engine::ContentReport&) {
                                Detail::CheckProgression(content, equipment);
                            });
}

}  // namespace Korvex::Fuzz
