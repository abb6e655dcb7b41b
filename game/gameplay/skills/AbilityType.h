#pragma once
#include <cstdint>
#include <string_view>

namespace Korvex {

// What a skill is. Only Passive and Hero skills are ever offered or applied.
enum class AbilityType : int32_t {
    Active = 0,
    Passive = 1,
    Hero = 2,
};

inline constexpr int32_t AbilityTypeCount = 3;

// The value's own name; empty for a value outside the enum.
std::string_view ToString(AbilityType value);

}  // namespace Korvex
