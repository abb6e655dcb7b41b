#include "game/gameplay/characters/HeroLook.h"

#include <array>

namespace Korvex::Combat {

namespace {
constexpr std::array<std::string_view, HeroShapeCount> kShapes = {"Knight", "Ranger", "Robed",
                                                                  "Hooded", "Ninja",  "Sage"};
}

std::string_view ToString(HeroShape value) {
    const auto i = static_cast<int32_t>(value);
    return i >= 0 && i < HeroShapeCount ? kShapes[static_cast<size_t>(i)] : std::string_view{};
}

}  // namespace Korvex::Combat
