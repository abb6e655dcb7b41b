/*
 * Holds two texts for each rarity: the stored name, which can be parsed back, and the one shown to
 * players, which has no way back.
 */
#include "game/template/progression/TypeRarity.h"

#include "engine/core/EnumNames.h"

namespace TemplateSystems {

namespace {
constexpr Engine::EnumNames<TypeRarity, TypeRarityCount> kNames({"Common", "Rate", "Epic", "Epic1",
                                                                 "Epic2", "Legenrary", "Legenrary1",
                                                                 "Legenrary2", "Immortal",
                                                                 "Immortal1", "Immortal2"});
}

std::string_view DisplayName(TypeRarity rarity) {
    // In the enum's order, like the stored names: value 1 is stored as "Rate" and shown as "Rare".
    static constexpr std::string_view kShown[] = {
        "Common",      "Rare",        "Epic",     "Epic 1",     "Epic 2",    "Legendary",
        "Legendary 1", "Legendary 2", "Immortal", "Immortal 1", "Immortal 2"};
    const auto index = static_cast<int32_t>(rarity);
    // The range check keeps a value such as -1 or 11 from reading outside the array.
    return index >= 0 && index < TypeRarityCount ? kShown[index] : ToString(rarity);
}

std::string_view ToString(TypeRarity rarity) {
    return kNames.Name(rarity);
}

std::optional<TypeRarity> ParseTypeRarity(std::string_view name) {
    return kNames.Parse(name);
}

}  // namespace TemplateSystems
