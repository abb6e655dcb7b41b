#pragma once
#include <glm/glm.hpp>

namespace Engine {

// Display pixels and canvas units (0..1080 across, and down as far as the canvas goes: 1920
// on a 9:16 window, more on a longer phone; from the top-left corner of the canvas), so that a
// recording plays back at any window of the same shape, whatever its size.
struct CanvasUnits {
    static glm::vec2 FromPixels(glm::vec2 pixels);
    static glm::vec2 ToPixels(glm::vec2 units);
};

}  // namespace Engine
