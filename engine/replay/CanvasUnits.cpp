/*
 * Converts points between pixels and canvas units using the screen area's corner and scale, each
 * function reversing the other.
 */
#include "engine/replay/CanvasUnits.h"

#include "engine/ui/Canvas.h"

namespace Engine {

glm::vec2 CanvasUnits::FromPixels(glm::vec2 pixels) {
    return (pixels - Ui::Canvas::ScreenArea().min) / Ui::Canvas::ScaleFactor();
}

glm::vec2 CanvasUnits::ToPixels(glm::vec2 units) {
    return Ui::Canvas::ScreenArea().min + units * Ui::Canvas::ScaleFactor();
}

}  // namespace Engine
