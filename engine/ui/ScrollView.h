#pragma once
#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Bounds.h"
#include "engine/ui/PointerHandler.h"

namespace Engine::Ui {

class Rectangle;

// A viewport (its own rectangle, which clips what lies under it) over a larger content
// rectangle. Dragging, or the mouse wheel, moves the content along the enabled directions, and
// the content never moves past its edges: content larger than the view keeps the view covered,
// content smaller than the view stays at the view's top-left. A drag that starts on a button
// inside the content scrolls and cancels the button's click.
class ScrollView : public PointerHandler {
  public:
    static constexpr uint32_t kKind = UiKind::ScrollView;
    using KindClass = ScrollView;
    ScrollView() { AddKinds(kKind); }

    Rectangle* Content() const { return content_.Get(); }
    void SetContent(Rectangle* content);
    bool Horizontal() const { return horizontal_; }
    bool Vertical() const { return vertical_; }
    void SetDirections(bool horizontal, bool vertical);
    // Canvas units moved per wheel step.
    float WheelStep() const { return wheelStep_; }
    void SetWheelStep(float step) { wheelStep_ = step; }

    // x: 0 shows the content's left edge, 1 its right edge; y: 1 shows its top, 0 its bottom.
    // A direction in which the content fits inside the view reads 0 (x) or 1 (y).
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    // Raised with the normalized position whenever a drag or the wheel moves the content.
    Event<glm::vec2>& ValueChanged() { return valueChanged_; }

    // Moves the content by `canvasDelta` (canvas units) within the bounds, as a drag does.
    void ScrollBy(glm::vec2 canvasDelta);
    // Pulls the content back inside the bounds; the layout pass does it after laying out the
    // content, so a list that shrank does not leave the view empty.
    void Clamp();

  protected:
    uint32_t Interests() const override;
    void OnCreate() override;
    void OnEnabled() override { Changed(); }
    void OnDragged(const PointerInfo& info) override;
    void OnWheel(const PointerInfo& info) override;

  private:
    bool Frames(Bounds& view, Bounds& content) const;
    // The next layout pass clamps the content again.
    void Changed();
    void MoveContent(glm::vec2 canvasDelta);

    Event<glm::vec2> valueChanged_;
    Ref<Rectangle> content_;
    float wheelStep_ = 60.0f;
    bool horizontal_ = false;
    bool vertical_ = true;
};

}  // namespace Engine::Ui
