/*
 * Turns enemy kinds and shapes into their names through two constant tables.
 */
#include "game/gameplay/enemy/EnemyLook.h"

#include "engine/core/EnumNames.h"

namespace Korvex::Combat {

namespace {
// Names stand in the enumerators' numeric order, so Ranged (1) is second; a new enumerator needs
// its name in the matching place and a higher count.
constexpr Engine::EnumNames<EnemyKind, EnemyKindCount> kKinds({"Normal", "Ranged", "Booming"});
constexpr Engine::EnumNames<EnemyShape, EnemyShapeCount> kShapes({"Walker", "Runner", "Brute",
                                                                  "Bloater", "Spitter", "Caster",
                                                                  "Horned", "Crystal", "Armoured"});
}  // namespace

std::string_view ToString(EnemyKind value) {
    return kKinds.Name(value);
}

std::string_view ToString(EnemyShape value) {
    return kShapes.Name(value);
}

}  // namespace Korvex::Combat
