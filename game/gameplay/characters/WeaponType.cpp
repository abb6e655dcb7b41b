/*
 * Maps weapon keys to names and back through one shared table, so both directions use the same
 * spelling.
 */
#include "game/gameplay/characters/WeaponType.h"

#include "engine/core/EnumNames.h"

namespace Korvex {

namespace {
// Listed in the order of the enum's values: Bow is 4, the fifth name.
constexpr Engine::EnumNames<WeaponType, WeaponTypeCount> kNames({"Crossbow", "Staff_Fire",
                                                                 "Shuriken", "Knife", "Bow",
                                                                 "Staff_Ice", "Staff_Lightning"});
}

std::string_view ToString(WeaponType value) {
    return kNames.Name(value);
}

std::optional<WeaponType> ParseWeaponType(std::string_view name) {
    return kNames.Parse(name);
}

}  // namespace Korvex
