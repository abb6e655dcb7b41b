#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    static std::string WriteHeroEquipment(const HeroEquipmentMap& heroes);
    static std::string WriteBagEquipment(const std::vector<EquipmentItemRef>& bag);

    // On success fills `out` and returns nothing; otherwise returns the fault and leaves `out`
    // untouched.
    static std::optional<std::string> ReadHeroEquipment(std::string_view text,
                                                        HeroEquipmentMap& out);
    static std::optional<std::string> ReadBagEquipment(std::string_view text,
                                                       std::vector<EquipmentItemRef>& out);
};

}  // namespace TemplateSystems
