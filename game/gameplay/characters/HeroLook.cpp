/*
 * Gives a hero shape its name from a constant table.
 */
#include "game/gameplay/characters/HeroLook.h"

#include "engine/core/EnumNames.h"

namespace Korvex::Combat {

namespace {
// Follows the order of the enum's values, from Knight at 0 to Sage at 5.
constexpr Engine::EnumNames<HeroShape, HeroShapeCount> kShapes({"Knight", "Ranger", "Robed",
                                                                "Hooded", "Ninja", "Sage"});
}

std::string_view ToString(HeroShape value) {
    return kShapes.Name(value);
}

}  // namespace Korvex::Combat
