/*
 * Converts a level type to its name and back through one shared table, so both directions agree on
 * the spelling.
 */
#include "game/gameplay/level_system/LevelType.h"

#include "engine/core/EnumNames.h"

namespace Korvex::Combat {

namespace {
constexpr Engine::EnumNames<LevelType, LevelTypeCount> kNames({"Default", "Boss"});
}

std::string_view ToString(LevelType type) {
    return kNames.Name(type);
}

std::optional<LevelType> ParseLevelType(std::string_view name) {
    return kNames.Parse(name);
}

}  // namespace Korvex::Combat
