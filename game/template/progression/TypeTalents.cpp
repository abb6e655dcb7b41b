/*
 * Converts talent kinds to their names and back through one table.
 */
#include "game/template/progression/TypeTalents.h"

#include "engine/core/EnumNames.h"

namespace TemplateSystems {

namespace {
// Attack comes first here, unlike in TalentData, which starts with HP.
constexpr Engine::EnumNames<TypeTalents, TypeTalentsCount> kNames({"Attack", "HP", "Defense"});
}

std::string_view ToString(TypeTalents type) {
    return kNames.Name(type);
}

std::optional<TypeTalents> ParseTypeTalents(std::string_view name) {
    return kNames.Parse(name);
}

}  // namespace TemplateSystems
