#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvex {

// The key of a weapon's stage table.
enum class WeaponType : int32_t {
    Crossbow = 0,
    Staff_Fire = 1,
    Shuriken = 2,
    Knife = 3,
    Bow = 4,
    Staff_Ice = 5,
    Staff_Lightning = 6,
};

inline constexpr int32_t WeaponTypeCount = 7;

// The value's own name; empty for a value outside the enum.
std::string_view ToString(WeaponType value);
std::optional<WeaponType> ParseWeaponType(std::string_view name);

}  // namespace Korvex
