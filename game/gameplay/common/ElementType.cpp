/*
 * Converts elements to and from their names through one shared table.
 */
#include "game/gameplay/common/ElementType.h"

#include "engine/core/EnumNames.h"

namespace {
// Follows the order of the enum's values, with None first at 0.
constexpr Engine::EnumNames<ElementType, ElementTypeCount> kNames({"None", "Fire", "Ice",
                                                                   "Electric", "Wind"});
}

std::string_view ToString(ElementType type) {
    return kNames.Name(type);
}

std::optional<ElementType> ParseElementType(std::string_view name) {
    return kNames.Parse(name);
}
