#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/template/progression/DataManager.h"
#include "game/template/progression/SavedEquipmentJson.h"
#include "tests/fuzz/StoredTextsFuzz.h"

namespace Korvex::Fuzz {

// One input as the stored hero text. What reads (hero by hero) is written, read and written
// again: the second text is the first, byte for byte, and reads without a fault; the heroes that
// did not read are kept as a text that reads back as that many heroes. Then every hero's stats
// are summed and its worn items used as the game uses them.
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
