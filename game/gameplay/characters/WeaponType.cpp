#include "game/gameplay/characters/WeaponType.h"

#include <array>

namespace Korvex {

namespace {
constexpr std::array<std::string_view, WeaponTypeCount> kNames = {
    "Crossbow", "Staff_Fire", "Shuriken", "Knife", "Bow", "Staff_Ice", "Staff_Lightning"};
}

std::string_view ToString(WeaponType value) {
    const auto i = static_cast<int32_t>(value);
    return i >= 0 && i < WeaponTypeCount ? kNames[i] : std::string_view{};
}

std::optional<WeaponType> ParseWeaponType(std::string_view name) {
    for (int32_t i = 0; i < WeaponTypeCount; ++i) {
        if (kNames[i] == name) {
            return static_cast<WeaponType>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Korvex
