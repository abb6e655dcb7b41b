/*
 * Keeps a list of the living canvases and maps between display pixels, canvas units and world
 * space. Size picks the canvas units from the display's shape, ScaleFactor fits them to the
 * pixels, and ScreenArea centres the result; both point conversions go through that area and the
 * rectangle's local bounds. The sizing functions read the display anew on each call and cache
 * nothing.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Display.h"
#include "engine/ui/Rectangle.h"

namespace Engine::Ui {

namespace {
std::vector<Canvas*>& Registry() {
    // Built on first use, so it exists before the first canvas registers, whatever the order of
    // static initialisation.
    static std::vector<Canvas*> all;
    return all;
}
}  // namespace

Canvas::Canvas() {
    AddKinds(kKind);
    Registry().push_back(this);
}

Canvas::~Canvas() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

// Refills the caller's vector, whose capacity is reused from call to call. Canvases without a
// rectangle are left out.
void Canvas::InDrawOrder(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Registry()) {
        if (c->IsActiveAndEnabled() && !c->Object().IsDestroyed() && c->Rect() != nullptr) {
            out.push_back(c);
        }
    }
    // Insertion sort: stable, and unlike std::stable_sort it needs no buffer (a handful of
    // canvases, every frame).
    for (size_t i = 1; i < out.size(); ++i) {
        Canvas* c = out[i];
        size_t j = i;
        // The strict comparison keeps equal orders in creation order: A, B, C with orders 1, 0, 1
        // come out as B, A, C.
        for (; j > 0 && out[j - 1]->SortOrder() > c->SortOrder(); --j) {
            out[j] = out[j - 1];
        }
        out[j] = c;
    }
}

Rectangle* Canvas::Rect() const {
    return Find<Rectangle>(Object());
}

void Canvas::SetMode(CanvasMode mode) {
    mode_ = mode;
    if (Rectangle* rect = Rect()) {
        rect->MarkLayoutDirty();
    }
}

void Canvas::OnEnabled() {
    if (Rectangle* rect = Rect()) {
        rect->MarkLayoutDirty();
    }
}

glm::vec2 Canvas::Size() {
    const float w = static_cast<float>(Display::Width());
    const float h = static_cast<float>(Display::Height());
    // Compares w / h with the reference shape by cross-multiplying, without a division.
    if (w * kReferenceHeight <= h * kReferenceWidth) {
        // As tall as 9:16 or taller: the width fills, the height follows. Rounded to whole
        // units so that a pixel more or less does not lay every screen out again.
        return {kReferenceWidth, std::round(kReferenceWidth * h / w)};
    }
    // Wider than the reference but not landscape: the full reference size, with bars left at the
    // sides.
    if (w <= h) {
        return {kReferenceWidth, kReferenceHeight};
    }
    // Landscape: a shorter column whose shape still fits the width.
    return {kReferenceWidth, std::max(kLandscapeHeight, std::round(kReferenceWidth * h / w))};
}

float Canvas::ScaleFactor() {
    const glm::vec2 size = Size();
    const float sx = static_cast<float>(Display::Width()) / size.x;
    const float sy = static_cast<float>(Display::Height()) / size.y;
    // The smaller ratio lets the whole canvas fit in both directions.
    return std::min(sx, sy);
}

Bounds Canvas::ScreenArea() {
    const float s = ScaleFactor();
    const glm::vec2 size = Size() * s;
    const glm::vec2 display(static_cast<float>(Display::Width()),
                            static_cast<float>(Display::Height()));
    // Spare pixels are split evenly. A 1000 by 1000 display with a 9:16 canvas gives an area 562.5
    // wide, from x 218.75 to 781.25.
    const glm::vec2 offset = (display - size) * 0.5f;
    return Bounds{offset, offset + size};
}

// Pixel y grows downwards: the pixel at area.min gives the fractions (0, 1), the top left of the
// local bounds. Pixels in the bars are not clamped and land outside those bounds.
glm::vec2 Canvas::ScreenToCanvas(glm::vec2 pixel) const {
    const Bounds area = ScreenArea();
    const Rectangle* rect = Rect();
    const Bounds local =
        rect ? rect->LocalBounds() : Bounds{glm::vec2(0.0f), {kReferenceWidth, kReferenceHeight}};
    // Fractions of the letterboxed area, y turned upwards.
    const glm::vec2 f((pixel.x - area.min.x) / area.Width(),
                      (area.max.y - pixel.y) / area.Height());
    return local.min + f * local.Size();
}

// The inverse of ScreenToCanvas, so both must use the same area, bounds and y flip.
glm::vec2 Canvas::CanvasToScreen(glm::vec2 point) const {
    const Bounds area = ScreenArea();
    const Rectangle* rect = Rect();
    const Bounds local =
        rect ? rect->LocalBounds() : Bounds{glm::vec2(0.0f), {kReferenceWidth, kReferenceHeight}};
    const glm::vec2 f = (point - local.min) / local.Size();
    return glm::vec2(area.min.x + f.x * area.Width(), area.max.y - f.y * area.Height());
}

glm::vec3 Canvas::CanvasToWorld(glm::vec2 point) const {
    return GetTransform().TransformPoint(glm::vec3(point, 0.0f));
}

}  // namespace Engine::Ui
