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

// One input as the stored bag text. What reads (entry by entry) is written, read and written
// again: the second text is the first, byte for byte, and reads without a fault; the entries
// that did not read are kept as a text that reads back as that many entries.
inline std::string StoredBag(const uint8_t* data, size_t size, const std::filesystem::path&) {
    using TemplateSystems::SavedEquipmentJson;
    std::vector<TemplateSystems::EquipmentItemRef> bag;
    SavedEquipmentJson::UnreadableEntries unreadable;
    const auto fault = SavedEquipmentJson::ReadBagEquipment(Bytes(data, size), bag, &unreadable);
    if (fault) {
        Require(bag.empty() && unreadable.empty(), "a bag that does not read kept entries");
        return Detail::JoinFaults(fault, unreadable);
    }
    const std::string written = SavedEquipmentJson::WriteBagEquipment(bag);
    std::vector<TemplateSystems::EquipmentItemRef> again;
    SavedEquipmentJson::UnreadableEntries left;
    const auto reread = SavedEquipmentJson::ReadBagEquipment(written, again, &left);
    Require(!reread && left.empty(),
            "the written bag " + written + " does not read: " + Detail::JoinFaults(reread, left));
    Require(again.size() == bag.size(), "the written bag lost entries");
    Require(SavedEquipmentJson::WriteBagEquipment(again) == written,
            "a second round trip changes " + written);
    if (!unreadable.empty()) {
        std::vector<TemplateSystems::EquipmentItemRef> none;
        SavedEquipmentJson::UnreadableEntries kept;
        (void)SavedEquipmentJson::ReadBagEquipment(
            SavedEquipmentJson::WriteUnreadableBag(unreadable), none, &kept);
        Require(none.size() + kept.size() == unreadable.size(),
                "the entries kept aside do not read back as many entries");
    }
    const TemplateSystems::DataManager store(ShippedTables());
    Detail::UseItems(store, bag);
    return Detail::JoinFaults(fault, unreadable);
}

// One input as the stored hero text, as the bag above; then every hero's stats are summed.
inline std::string StoredHeroes(const uint8_t* data, size_t size, const std::filesystem::path&) {
    using TemplateSystems::SavedEquipmentJson;
    TemplateSystems::HeroEquipmentMap heroes;
    SavedEquipmentJson::UnreadableEntries unreadable;
    const auto fault =
        SavedEquipmentJson::ReadHeroEquipment(Bytes(data, size), heroes, &unreadable);
    if (fault) {
        Require(heroes.empty() && unreadable.empty(), "a hero text that does not read kept heroes");
        return Detail::JoinFaults(fault, unreadable);
    }
    const std::string written = SavedEquipmentJson::WriteHeroEquipment(heroes);
    TemplateSystems::HeroEquipmentMap again;
    SavedEquipmentJson::UnreadableEntries left;
    const auto reread = SavedEquipmentJson::ReadHeroEquipment(written, again, &left);
    Require(!reread && left.empty(),
            "the written heroes " + written + " do not read: " + Detail::JoinFaults(reread, left));
    Require(again.size() == heroes.size(), "the written hero text lost heroes");
    Require(SavedEquipmentJson::WriteHeroEquipment(again) == written,
            "a second round trip changes " + written);
    if (!unreadable.empty()) {
        TemplateSystems::HeroEquipmentMap none;
        SavedEquipmentJson::UnreadableEntries kept;
        (void)SavedEquipmentJson::ReadHeroEquipment(
            SavedEquipmentJson::WriteUnreadableHeroes(unreadable), none, &kept);
        Require(none.size() + kept.size() == unreadable.size(),
                "the heroes kept aside do not read back as many heroes");
    }
    TemplateSystems::DataManager store(ShippedTables());
    store.SetHeroEquipmentData(heroes);
    std::vector<TemplateSystems::EquipmentItemRef> worn;
    for (const auto& [id, hero] : heroes) {
        Require(hero != nullptr, "kept a hero of no record: " + id);
        (void)store.GetHeroHP(id);
        (void)store.GetHeroAttack(id);
        for (const auto& [slot, item] : hero->Equipment) {
            if (item) {
                worn.push_back(item);
            }
        }
    }
    Detail::UseItems(store, worn);
    return Detail::JoinFaults(fault, unreadable);
}

}  // namespace Korvex::Fuzz
