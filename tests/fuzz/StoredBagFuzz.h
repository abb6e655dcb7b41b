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

}  // namespace Korvex::Fuzz
