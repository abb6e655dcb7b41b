#pragma once
#include <glm/vec4.hpp>

#include "game/template/progression/TypeRarity.h"

namespace TemplateSystems {

// The tint of one rarity: red, green, blue, alpha in 0..1.
struct RarityTypeColorPair {
    TypeRarity type = TypeRarity::Common;
    glm::vec4 color{0.0f};
};

}  // namespace TemplateSystems
