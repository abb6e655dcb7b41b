/*
 * Builds short rich-text hints about elements: Coloured wraps a name in its configured colour, and
 * StrongAgainst puts the beaten element's coloured name into a phrase.
 */
#include "game/gameplay/ui/ElementHint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Concat.h"
#include "game/gameplay/common/Utils.h"
#include "game/gameplay/data/GameContent.h"

namespace ElementHint {

std::string Coloured(ElementType element) {
    const glm::vec4 c = Korvex::GameContent::Current().configElemental.GetElementColor(element);
    auto channel = [](float v) {
        return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    // Exactly "#", six digits and the terminator. Clamping keeps each channel at two digits: (1,
    // 0.5, 0) becomes #FF8000. Alpha is left out.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
    return Engine::Concat("<color=", hex) + ">" + std::string(ToString(element)) + "</color>";
}

std::string StrongAgainst(ElementType element) {
    const auto beaten = Utils::StrongAgainst(element);
    return beaten ? Engine::Concat("Strong against ", Coloured(*beaten)) : std::string();
}

}  // namespace ElementHint
