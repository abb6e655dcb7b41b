/*
 * Converts hit types to and from their names.
 */
#include "game/gameplay/common/HitType.h"

#include "engine/core/EnumNames.h"

namespace {
// Follows the enum's order; renaming an entry changes what both functions accept or return.
constexpr Engine::EnumNames<HitType, HitTypeCount> kNames({"Hit", "HitResist", "HitWeakness"});
}

std::string_view ToString(HitType type) {
    return kNames.Name(type);
}

std::optional<HitType> ParseHitType(std::string_view name) {
    return kNames.Parse(name);
}
