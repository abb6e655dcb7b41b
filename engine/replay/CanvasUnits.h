#pragma once
#include <glm/glm.hpp>

namespace Engine {

// Display pixels and canvas units (0..1080 across, 0..1920 down, from the top-left corner of
// the letterboxed canvas), so that a recording plays back at any window size.
struct CanvasUnits {
    static glm::vec2 FromPixels(glm::vec2 pixels);
    static glm::vec2 ToPixels(glm::vec2 units);
};

}  // namespace Engine
