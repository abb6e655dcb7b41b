#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvex {

// The kind of a hero. Main is the hero the base always starts with; the others are summoned.
// A hero's key in the progression store is its value in decimal ("0" for Main).
enum class HeroeType : int32_t {
    Main = 0,
    Mage = 1,
    Archer = 2,
    Assassin = 3,
    Ninja = 4,
    IceMage = 5,
    LightningMaster = 6,
};

inline constexpr int32_t HeroeTypeCount = 7;

// The value's own name ("Archer"); empty for a value outside the enum.
std::string_view ToString(HeroeType value);
std::optional<HeroeType> ParseHeroeType(std::string_view name);

}  // namespace Korvex
