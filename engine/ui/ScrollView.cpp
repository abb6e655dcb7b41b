/*
 * Scrolls a content rectangle beneath a view rectangle and holds it against the view's edges.
 * Drags and wheel steps both go through ScrollBy, the one path here that raises the change event;
 * Clamp and SetNormalizedPosition move the content silently. All three read both rectangles
 * through Frames, work out a delta in canvas units and pass it to MoveContent. Changing the
 * content or the directions marks the layout dirty instead of moving anything at once.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Rectangle.h"

namespace Engine::Ui {

namespace {

// How much the content must move along one axis to stay within the view. `low`/`high` are the
// content's edges, `viewLow`/`viewHigh` the view's; `startAtHigh` pins content smaller than the
// view to the high edge (the top) instead of the low one (the left).
float Correction(float low, float high, float viewLow, float viewHigh, bool startAtHigh) {
    const float size = high - low;
    const float viewSize = viewHigh - viewLow;
    if (size <= viewSize) {
        return startAtHigh ? viewHigh - high : viewLow - low;
    }
    // The content is larger than the view here, so at most one edge can leave a gap. With a view
    // of 0..100, content at 20..220 gives -20 and content at -150..50 gives +50.
    if (low > viewLow) {
        return viewLow - low;
    }
    if (high < viewHigh) {
        return viewHigh - high;
    }
    return 0.0f;
}

}  // namespace

uint32_t ScrollView::Interests() const {
    return PointerInterest::Drag | PointerInterest::Wheel;
}

void ScrollView::OnCreate() {
    if (Rectangle* rect = Find<Rectangle>(Object())) {
        rect->SetClipsChildren(true);
    }
}

void ScrollView::Changed() {
    if (Rectangle* rect = Find<Rectangle>(Object())) {
        rect->MarkLayoutDirty();
    }
}

void ScrollView::SetContent(Rectangle* content) {
    content_ = content;
    Changed();
}

void ScrollView::SetDirections(bool horizontal, bool vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    Changed();
}

// Both bounds are in canvas units, so callers can compare them directly. On false the outputs are
// left as they were.
bool ScrollView::Frames(Bounds& view, Bounds& content) const {
    const Rectangle* self = Find<Rectangle>(Object());
    const Rectangle* c = content_.Get();
    if (!self || !c) {
        return false;
    }
    view = self->CanvasBounds();
    content = c->CanvasBounds();
    return true;
}

void ScrollView::MoveContent(glm::vec2 canvasDelta) {
    Rectangle* c = content_.Get();
    if (!c || (canvasDelta.x == 0 && canvasDelta.y == 0)) {
        return;
    }
    // Canvas units to the content's parent's units.
    glm::vec2 scale(1.0f);
    // The scale is canvas units per parent unit: a parent 200 wide that covers 400 on the canvas
    // gives 2, so a delta of 10 moves the anchored position by 5. A zero size keeps the scale at
    // 1, which avoids dividing by zero.
    if (const Rectangle* parent = c->ParentRectangle()) {
        const glm::vec2 extent = parent->Extent();
        const glm::vec2 onCanvas = parent->CanvasBounds().Size();
        if (extent.x > 0 && onCanvas.x > 0) {
            scale.x = onCanvas.x / extent.x;
        }
        if (extent.y > 0 && onCanvas.y > 0) {
            scale.y = onCanvas.y / extent.y;
        }
    }
    c->SetAnchoredPosition(c->AnchoredPosition() + canvasDelta / scale);
}

void ScrollView::ScrollBy(glm::vec2 canvasDelta) {
    Bounds view, content;
    if (!Frames(view, content)) {
        return;
    }
    glm::vec2 delta(horizontal_ ? canvasDelta.x : 0.0f, vertical_ ? canvasDelta.y : 0.0f);
    // The move is tried on the local copy first and the correction is added to the delta. With a
    // view of 0..100 and content at 0..300, a drag of +30 is corrected by -30, so nothing moves
    // and no event is raised.
    content.min += delta;
    content.max += delta;
    if (horizontal_) {
        delta.x += Correction(content.min.x, content.max.x, view.min.x, view.max.x, false);
    }
    if (vertical_) {
        delta.y += Correction(content.min.y, content.max.y, view.min.y, view.max.y, true);
    }
    if (delta.x != 0 || delta.y != 0) {
        MoveContent(delta);
        valueChanged_.Invoke(NormalizedPosition());
    }
}

void ScrollView::Clamp() {
    Bounds view, content;
    if (!Frames(view, content)) {
        return;
    }
    glm::vec2 delta(0.0f);
    if (horizontal_) {
        delta.x = Correction(content.min.x, content.max.x, view.min.x, view.max.x, false);
    }
    if (vertical_) {
        delta.y = Correction(content.min.y, content.max.y, view.min.y, view.max.y, true);
    }
    // Content already in place gives a zero delta, which MoveContent ignores.
    MoveContent(delta);
}

glm::vec2 ScrollView::NormalizedPosition() const {
    Bounds view, content;
    if (!Frames(view, content)) {
        return glm::vec2(0.0f, 1.0f);
    }
    glm::vec2 n(0.0f, 1.0f);
    // The spare is the length that doesn't fit in the view. With a view of 0..100 and content at
    // -50..250 it is 200, and x reads 50 / 200 = 0.25.
    const float spareX = content.Width() - view.Width();
    const float spareY = content.Height() - view.Height();
    if (spareX > 0) {
        n.x = std::clamp((view.min.x - content.min.x) / spareX, 0.0f, 1.0f);
    }
    if (spareY > 0) {
        n.y = std::clamp(1.0f - (content.max.y - view.max.y) / spareY, 0.0f, 1.0f);
    }
    return n;
}

// The inverse of NormalizedPosition: x = 0.25 with a spare of 200 puts the content's left edge 50
// before the view's. An axis without spare length is left alone.
void ScrollView::SetNormalizedPosition(glm::vec2 position) {
    Bounds view, content;
    if (!Frames(view, content)) {
        return;
    }
    const glm::vec2 n = glm::clamp(position, glm::vec2(0.0f), glm::vec2(1.0f));
    glm::vec2 delta(0.0f);
    const float spareX = content.Width() - view.Width();
    const float spareY = content.Height() - view.Height();
    if (spareX > 0) {
        delta.x = (view.min.x - n.x * spareX) - content.min.x;
    }
    if (spareY > 0) {
        delta.y = (view.max.y + (1.0f - n.y) * spareY) - content.max.y;
    }
    MoveContent(delta);
}

void ScrollView::OnDragged(const PointerInfo& info) {
    ScrollBy(info.canvasDelta);
}

// With the default step of 60, a wheel y of +1 becomes a delta of -60.
void ScrollView::OnWheel(const PointerInfo& info) {
    // Wheel up shows what lies above: the content moves down.
    ScrollBy(glm::vec2(-info.wheel.x, -info.wheel.y) * wheelStep_);
}

}  // namespace Engine::Ui
