#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Bounds.h"
#include "engine/ui/UiKind.h"

namespace Engine::Ui {

class Rectangle;

enum class CanvasMode : int32_t {
    // Drawn over the world: 1080 canvas units across, scaled to the display (see Size()).
    // Takes pointer input.
    Screen = 0,
    // Placed in the world by its transform (one world unit per canvas unit before the
    // transform's scale), drawn with the world's camera: health bars, floating numbers. Takes
    // no pointer input.
    World = 1,
};

// The root of a user-interface tree: every object under it with a Rectangle is an element of
// it. Needs a Rectangle on its own object (CreateCanvas makes both). Canvases are drawn by sort
// order, lowest first; equal orders keep their creation order.
class Canvas : public Component {
  public:
    static constexpr uint32_t kKind = UiKind::Canvas;
    using KindClass = Canvas;
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    Canvas();
    ~Canvas() override;

    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    CanvasMode Mode() const { return mode_; }
    void SetMode(CanvasMode mode);
    Rectangle* Rect() const;

    // The height of a landscape display in canvas units: the portrait column there is as
    // wide, and its text as large, as on a small phone held upright. Screens laid out for
    // 1920 are fitted into it whole (see HeightFit).
    static constexpr float kLandscapeHeight = 1600.0f;

    // Screen canvases, in canvas units: always 1080 across. A display taller than 9:16 (a
    // long phone) gets a taller canvas, so that nothing is letterboxed and what is anchored to
    // the top or the bottom stays at the edge; a squatter portrait one keeps 1920 and a
    // landscape one kLandscapeHeight, shown as a centred column.
    static glm::vec2 Size();
    // Pixels per canvas unit, the area of the display the canvas covers in pixels (top-left
    // origin, y down), and conversions between display pixels and the canvas's own space
    // (canvas units around its pivot, y up).
    static float ScaleFactor();
    static Bounds ScreenArea();
    glm::vec2 ScreenToCanvas(glm::vec2 pixel) const;
    glm::vec2 CanvasToScreen(glm::vec2 point) const;
    // World canvases: a point of the canvas's space in the world.
    glm::vec3 CanvasToWorld(glm::vec2 point) const;

    // Every canvas alive, in creation order (inactive ones included).
    static const std::vector<Canvas*>& All();
    // Every active canvas with a rectangle, in draw order: sort order, then creation order.
    // `out` is cleared and refilled (keep it to avoid allocations).
    static void InDrawOrder(std::vector<Canvas*>& out);

  protected:
    // A canvas that comes to life lays its tree out again.
    void OnEnabled() override;

  private:
    int sortOrder_ = 0;
    CanvasMode mode_ = CanvasMode::Screen;
    uint64_t serial_ = 0;
};

}  // namespace Engine::Ui
