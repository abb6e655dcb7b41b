#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/ui/Bounds.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Visual.h"

namespace Engine::Ui {

class Canvas;
class Image;
class Label;
class RawImage;

// One visible element as the backend draws it, listed in draw order (see System::Walk). What the
// backend reads from the element itself: an image's sprite, fill (a horizontal fill draws only
// the left FillAmount() of the rectangle) and preserve-aspect flag; a label's runs, size,
// alignment, wrapping and best fit; a raw image's view id.
struct DrawItem {
    VisualKind kind = VisualKind::Image;
    const Visual* visual = nullptr;
    // Exactly one of these is set, after `kind`.
    const Image* image = nullptr;
    const Label* label = nullptr;
    const RawImage* rawImage = nullptr;
    const Canvas* canvas = nullptr;
    bool worldSpace = false;

    // The element's rectangle in its canvas's space (canvas units, y up), scales included.
    Bounds canvasBounds;
    // Screen canvases: the rectangle on the display in pixels (top-left origin, y down).
    Bounds screenBounds;
    // World canvases: the rectangle's corners in the world (bottom-left, bottom-right,
    // top-right, top-left).
    glm::vec3 worldCorners[4] = {};

    // Set when a clipping ancestor (a scroll view) limits what may be drawn: the clip in canvas
    // units and, on screen canvases, in pixels.
    bool clipped = false;
    Bounds canvasClip;
    Bounds screenClip;

    // The colour to draw: the visual's colour times its state tint, the alpha also times the
    // canvas groups' alpha.
    glm::vec4 color{1.0f};
    // The canvas groups' alpha alone.
    float groupAlpha = 1.0f;
    // Display pixels per canvas unit at this element (scales included): font size in pixels is
    // the label's size times this. World canvases give world units per canvas unit.
    float pixelsPerUnit = 1.0f;
    // A label item of a world text source: the runs drawn in place of the label's own (the
    // label then gives only the look).
    const std::vector<TextRun>* runs = nullptr;
};

}  // namespace Engine::Ui
