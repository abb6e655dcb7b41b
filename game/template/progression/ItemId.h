#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/template/progression/TypeEquipment.h"

namespace TemplateSystems {

// An equipment Id is six decimal digits TTRRII: TT the slot band ("10" SubWeapon, "11" Ring,
// "12" Necklace, "13" Shirt, "14" Hat, "15" Gloves), RR the rarity step ("00" to "10", the
// grade's rarity value) and II the image id. Stored Ids come from a file the player can edit, so
// every reader checks the form first.
class ItemId {
  public:
    static bool IsWellFormed(std::string_view id);
    // The whole Id as a number; none unless well formed.
    static std::optional<int> Number(std::string_view id);
    // Characters 1 and 2 as a number; none unless well formed.
    static std::optional<int> TypeBand(std::string_view id);
    // Characters 3 and 4 as a number; none unless well formed.
    static std::optional<int> RarityStep(std::string_view id);
    // The last two characters; empty text for an Id shorter than two characters.
    static std::string ImageId(std::string_view id);
    // The slot of an Id read as a number: below 110000 SubWeapon, below 120000 Ring, below
    // 130000 Necklace, below 140000 Shirt, below 150000 Hat, below 160000 Gloves, any other
    // value SubWeapon.
    static TypeEquipment SlotOf(int number);
    // The Id of the same family at rarity step `step` (two digits); none unless well formed and
    // 0 <= step <= 99.
    static std::optional<std::string> WithRarityStep(std::string_view id, int step);
};

}  // namespace TemplateSystems
