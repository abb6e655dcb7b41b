#pragma once
#include <glm/vec4.hpp>

namespace Korvex {

// One tier of the combo meter: from a streak of clicksRequired taps, a tap's experience is
// multiplied by multiplier, and the meter takes Color.
struct ComboData {
    int clicksRequired = 0;
    float multiplier = 0.0f;
    glm::vec4 Color{0.0f};
};

}  // namespace Korvex
