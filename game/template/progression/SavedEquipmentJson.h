#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"
#include "game/template/progression/EquipmentHeroData.h"
#include "game/template/progression/EquipmentItemData.h"

namespace TemplateSystems {

// The two stored texts of the player's equipment. Writing is compact JSON with members in
// declaration order, maps in insertion order, enums as integers and empty slots as null.
// Reading accepts exactly what writing produces: missing members take the record's defaults,
// members of other names are ignored, anything else (wrong kinds, numbers out of range, text
// that is not JSON) is refused with a message naming where the fault is.
class SavedEquipmentJson {
  public:
    // An entry of a stored text that does not read: where it is ("[3]" in the bag, the hero
    // Id), why, and the entry as it was.
    struct UnreadableEntry {
        std::string where;
        std::string fault;
        Engine::Json::Value entry;
    };
    using UnreadableEntries = std::vector<UnreadableEntry>;

    static std::string WriteHeroEquipment(const HeroEquipmentMap& heroes);
    static std::string WriteBagEquipment(const std::vector<EquipmentItemRef>& bag);

    // On success fills `out` and returns nothing; otherwise returns the fault and leaves `out`
    // untouched. With `unreadable`, one hero or bag entry that does not read is left out and
    // described there instead: only a text that is not JSON of the right shape fails.
    static std::optional<std::string> ReadHeroEquipment(std::string_view text,
                                                        HeroEquipmentMap& out,
                                                        UnreadableEntries* unreadable = nullptr);
    static std::optional<std::string> ReadBagEquipment(std::string_view text,
                                                       std::vector<EquipmentItemRef>& out,
                                                       UnreadableEntries* unreadable = nullptr);

    // The entries left out, as the text kept aside: an object of heroes by Id, or an array of
    // bag entries in bag order.
    static std::string WriteUnreadableHeroes(const UnreadableEntries& entries);
    static std::string WriteUnreadableBag(const UnreadableEntries& entries);
};

}  // namespace TemplateSystems
