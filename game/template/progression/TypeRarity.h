#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace TemplateSystems {

// An ordered scale: merging moves an item one value up, comparisons use the integer order.
// The names are stored keys as spelled; the screens show DisplayName.
enum class TypeRarity : int32_t {
    Common = 0,
    Rate = 1,
    Epic = 2,
    Epic1 = 3,
    Epic2 = 4,
    Legenrary = 5,
    Legenrary1 = 6,
    Legenrary2 = 7,
    Immortal = 8,
    Immortal1 = 9,
    Immortal2 = 10,
};

inline constexpr int32_t TypeRarityCount = 11;
inline constexpr TypeRarity HighestRarity = TypeRarity::Immortal2;
// Stored rarities are read only within the scale.
constexpr int32_t LaneholdJsonEnumCount(TypeRarity) {
    return TypeRarityCount;
}

std::string_view ToString(TypeRarity rarity);
// The rarity as a player reads it ("Rare", "Legendary 1"); the enum's own name stays for storage
// and content.
std::string_view DisplayName(TypeRarity rarity);
std::optional<TypeRarity> ParseTypeRarity(std::string_view name);

}  // namespace TemplateSystems
