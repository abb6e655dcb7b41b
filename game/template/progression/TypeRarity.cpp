#include "game/template/progression/TypeRarity.h"

#include "engine/core/EnumNames.h"

namespace TemplateSystems {

namespace {
constexpr Engine::EnumNames<TypeRarity, TypeRarityCount> kNames({"Common", "Rate", "Epic", "Epic1",
                                                                 "Epic2", "Legenrary", "Legenrary1",
                                                                 "Legenrary2", "Immortal",
                                                                 "Immortal1", "Immortal2"});
}

std::string_view ToString(TypeRarity rarity) {
    return kNames.Name(rarity);
}

std::optional<TypeRarity> ParseTypeRarity(std::string_view name) {
    return kNames.Parse(name);
}

}  // namespace TemplateSystems
