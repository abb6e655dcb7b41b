#pragma once
#include <cstdint>
#include <string_view>

namespace UISystems {

// Stored counters of the shop; a value's name is its stored key.
enum class TYPELEVEL : int32_t {
    LEVEL = 0,
    LEVELEnergy = 1,
    LEVELHp = 2,
    LEVELDmg = 3,
    LEVELIncome = 4,
    First = 5,
};

inline constexpr int32_t TYPELEVELCount = 6;

// The value's name (its stored key); empty text for a value outside the enumeration.
std::string_view ToString(TYPELEVEL type);

}  // namespace UISystems
