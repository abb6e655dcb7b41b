#include "game/template/progression/TypeRarity.h"

#include <array>

namespace TemplateSystems {

namespace {
constexpr std::array<std::string_view, TypeRarityCount> kNames = {
    "Common",     "Rate",       "Epic",     "Epic1",     "Epic2",    "Legenrary",
    "Legenrary1", "Legenrary2", "Immortal", "Immortal1", "Immortal2"};
}

std::string_view ToString(TypeRarity rarity) {
    const auto i = static_cast<int32_t>(rarity);
    return i >= 0 && i < TypeRarityCount ? kNames[i] : std::string_view{};
}

std::optional<TypeRarity> ParseTypeRarity(std::string_view name) {
    for (int32_t i = 0; i < TypeRarityCount; ++i) {
        if (kNames[i] == name) {
            return static_cast<TypeRarity>(i);
        }
    }
    return std::nullopt;
}

}  // namespace TemplateSystems
