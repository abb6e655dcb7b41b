#pragma once
#include <glm/vec4.hpp>
#include <vector>

#include "game/template/progression/RarityTypeColorPair.h"

namespace TemplateSystems {

// The rarity colours, in authored order.
struct RarityTypeColors {
    std::vector<RarityTypeColorPair> colorMapping;

    // The colour of the first pair of `type`; all four channels 0 when there is none.
    glm::vec4 GetColor(TypeRarity type) const {
        for (const auto& pair : colorMapping) {
            if (pair.type == type) {
                return pair.color;
            }
        }
        return glm::vec4{0.0f};
    }
};

}  // namespace TemplateSystems
