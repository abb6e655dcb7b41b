/*
 * Converts hero kinds to and from their names through one array indexed by the enum's value, so
 * its order must follow the enum.
 */
#include "game/gameplay/characters/HeroeType.h"

#include <array>

namespace Korvex {

namespace {
constexpr std::array<std::string_view, HeroeTypeCount> kNames = {
    "Main", "Mage", "Archer", "Assassin", "Ninja", "IceMage", "LightningMaster",
};
}  // namespace

std::string_view ToString(HeroeType value) {
    const auto i = static_cast<int32_t>(value);
    return i >= 0 && i < HeroeTypeCount ? kNames[i] : std::string_view{};
}

std::optional<HeroeType> ParseHeroeType(std::string_view name) {
    for (int32_t i = 0; i < HeroeTypeCount; ++i) {
        // The match is exact and case-sensitive: "Archer" gives value 2, "archer" gives none.
        if (kNames[i] == name) {
            return static_cast<HeroeType>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Korvex
