/*
 * Turns anchors, pivot, size and anchored position into the local x and y of the object's
 * transform, and marks what the next layout pass must visit. The last position written is
 * remembered, so a transform that no longer matches it counts as moved directly. Setters that keep
 * the element's position therefore read it back first, then change their fields, write the
 * transform and mark. Extents are worked out on demand by recursing up to the root.
 */
#include "engine/ui/Rectangle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutPass.h"

namespace Engine::Ui {

Rectangle* Rectangle::ParentRectangle() const {
    SceneObject* parent = Object().Parent();
    return parent ? Find<Rectangle>(*parent) : nullptr;
}

Canvas* Rectangle::GetCanvas() const {
    for (const SceneObject* o = &Object(); o; o = o->Parent()) {
        if (Canvas* canvas = Find<Canvas>(*o)) {
            return canvas;
        }
    }
    return nullptr;
}

// A root's size is absolute and ends the recursion. Under a root 800 wide, anchors at 0.25 and
// 0.75 with a size of -20 give 800 * 0.5 - 20 = 380.
glm::vec2 Rectangle::Extent() const {
    const Rectangle* parent = ParentRectangle();
    if (!parent) {
        return size_;
    }
    return ExtentWithin(parent->Extent());
}

Bounds Rectangle::LocalBounds() const {
    return LocalBoundsOf(Extent());
}

void Rectangle::MarkSelf() {
    if (LayoutPass::Current() == this) {
        return;  // the pass is laying this element out right now and goes on to its children
    }
    layoutDirty_ = true;
    // Up to the root, so that the pass finds its way down here.
    Rectangle* top = this;
    for (Rectangle* r = ParentRectangle(); r; r = r->ParentRectangle()) {
        if (r == LayoutPass::Current()) {
            return;  // that one is about to visit its children
        }
        // Ancestors get only the lighter flag: they lead the pass down here without being laid out
        // again themselves.
        r->descendantDirty_ = true;
        top = r;
    }
    LayoutPass::Queue(*top);
}

void Rectangle::MarkParent() {
    if (Rectangle* parent = ParentRectangle()) {
        parent->MarkSelf();
    }
}

void Rectangle::MarkLayoutDirty() {
    MarkSelf();
    MarkParent();
}

void Rectangle::OnEnabled() {
    // Remembered now, because by the time OnParentChanged runs ParentRectangle() answers with the
    // new parent.
    markedParent_ = ParentRectangle();
    MarkLayoutDirty();
}

void Rectangle::OnDisabled() {
    MarkLayoutDirty();
}

void Rectangle::OnParentChanged() {
    // The group it left closes the gap; the new parent places it.
    if (Rectangle* old = markedParent_.Get()) {
        old->MarkSelf();
    }
    markedParent_ = ParentRectangle();
    MarkLayoutDirty();
}

Bounds Rectangle::BoundsInParent() const {
    const glm::vec2 at = glm::vec2(GetTransform().LocalPosition());
    const glm::vec2 scale = glm::vec2(GetTransform().LocalScale());
    const Bounds local = LocalBounds();
    Bounds r{at + local.min * scale, at + local.max * scale};
    // A negative scale swaps the corners, so they are sorted again. Local x from -50 to 50, scaled
    // by -2 at position 10, gives 110 and -90, returned as -90 to 110.
    return Bounds{glm::min(r.min, r.max), glm::max(r.min, r.max)};
}

// For a parent 200 wide with pivot 0.5, the left edge is at -100. Anchors 0.25 and 0.75 then lie
// at -50 and 50, and a pivot of 0 here picks -50.
glm::vec2 Rectangle::AnchorReference(glm::vec2 parentExtent, glm::vec2 parentPivot) const {
    const glm::vec2 parentMin = -parentPivot * parentExtent;
    const glm::vec2 low = parentMin + minAnchor_ * parentExtent;
    const glm::vec2 high = parentMin + maxAnchor_ * parentExtent;
    return low + (high - low) * pivot_;
}

glm::vec2 Rectangle::CurrentReference() const {
    const Rectangle* parent = ParentRectangle();
    if (!parent) {
        return glm::vec2(0.0f);
    }
    return AnchorReference(parent->Extent(), parent->Pivot());
}

bool Rectangle::MovedOutside() const {
    if (!hasWritten_) {
        return false;
    }
    // Only x and y are compared, so a change of depth is not a move.
    const glm::vec3 local = GetTransform().LocalPosition();
    return local.x != written_.x || local.y != written_.y;
}

void Rectangle::WritePosition(glm::vec2 reference) {
    if (!ParentRectangle()) {
        return;  // a root keeps its transform
    }
    WriteLocal(reference);
}

void Rectangle::WriteLocal(glm::vec2 reference) {
    glm::vec3 local = GetTransform().LocalPosition();
    local.x = reference.x + anchoredPosition_.x;
    local.y = reference.y + anchoredPosition_.y;
    GetTransform().SetLocalPosition(local);
    // Recorded together with the write, or the next MovedOutside() would take this write for a
    // direct move.
    written_ = glm::vec2(local);
    hasWritten_ = true;
}

glm::vec2 Rectangle::AnchoredPosition() const {
    if (MovedOutside()) {
        return glm::vec2(GetTransform().LocalPosition()) - CurrentReference();
    }
    return anchoredPosition_;
}

void Rectangle::Sync() {
    const Rectangle* parent = ParentRectangle();
    if (!parent) {
        return;  // a root keeps its transform
    }
    SyncWithin(parent->Extent(), parent->Pivot());
}

void Rectangle::SyncWithin(glm::vec2 parentExtent, glm::vec2 parentPivot) {
    const glm::vec2 reference = AnchorReference(parentExtent, parentPivot);
    // A direct move has to be taken over before WriteLocal, which would otherwise put the element
    // back at its old place.
    if (MovedOutside()) {
        anchoredPosition_ = glm::vec2(GetTransform().LocalPosition()) - reference;
    }
    WriteLocal(reference);
}

void Rectangle::SetAnchoredPosition(glm::vec2 position) {
    // Compared before the field is overwritten, and against the read-back position, so a direct
    // move counts too. Only the parent is marked: a move changes neither this element's extent nor
    // its children's places.
    const bool moved = !hasWritten_ || position != AnchoredPosition();
    anchoredPosition_ = position;
    WritePosition(CurrentReference());
    if (moved) {
        MarkParent();
    }
}

void Rectangle::SetAnchors(glm::vec2 min, glm::vec2 max) {
    // Must be read under the old anchors, since turning a moved transform back into an anchored
    // position uses their reference point. The same holds for the pivot in SetPivot.
    anchoredPosition_ = AnchoredPosition();
    const bool changed = !hasWritten_ || min != minAnchor_ || max != maxAnchor_;
    minAnchor_ = min;
    maxAnchor_ = max;
    WritePosition(CurrentReference());
    if (changed) {
        MarkLayoutDirty();
    }
}

void Rectangle::SetPivot(glm::vec2 pivot) {
    anchoredPosition_ = AnchoredPosition();
    const bool changed = !hasWritten_ || pivot != pivot_;
    pivot_ = pivot;
    WritePosition(CurrentReference());
    if (changed) {
        MarkLayoutDirty();
    }
}

void Rectangle::SetSize(glm::vec2 size) {
    anchoredPosition_ = AnchoredPosition();
    const bool changed = !hasWritten_ || size != size_;
    size_ = size;
    WritePosition(CurrentReference());
    if (changed) {
        MarkLayoutDirty();
    }
}

// Overrides a direct move instead of reading it back. Because the pivot equals the anchor, anchor
// (1, 0) with position (-10, 10) puts the bottom-right corner 10 units in from the parent's.
void Rectangle::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    minAnchor_ = anchor;
    maxAnchor_ = anchor;
    pivot_ = anchor;
    size_ = size;
    anchoredPosition_ = position;
    WritePosition(CurrentReference());
    MarkLayoutDirty();
}

void Rectangle::Stretch(float left, float right, float top, float bottom) {
    minAnchor_ = glm::vec2(0.0f);
    maxAnchor_ = glm::vec2(1.0f);
    // With margins 10 left and 30 right in a parent 200 wide, the size is -40 and the width 160.
    // At pivot 0.5 the position is 10 - 20 = -10, so the element spans -90 to 70 within -100 to
    // 100.
    size_ = glm::vec2(-(left + right), -(top + bottom));
    // The reference point lies between the anchors at the pivot; shift it by the margins.
    anchoredPosition_ =
        glm::vec2(left - (left + right) * pivot_.x, bottom - (top + bottom) * pivot_.y);
    WritePosition(CurrentReference());
    MarkLayoutDirty();
}

void Rectangle::SetBoundsInParent(const Bounds& bounds) {
    const Rectangle* parent = ParentRectangle();
    const glm::vec2 anchor(0.0f, 1.0f);
    const glm::vec2 size = bounds.Size();
    const bool reshaped = anchor != minAnchor_ || anchor != maxAnchor_ || size != size_;
    minAnchor_ = anchor;
    maxAnchor_ = anchor;
    size_ = size;
    // A root takes the size only; its place stays with its transform.
    if (!parent) {
        if (reshaped) {
            MarkSelf();
        }
        return;
    }
    const glm::vec2 reference = AnchorReference(parent->Extent(), parent->Pivot());
    // The pivot's point inside the bounds, measured from the parent's top-left corner. In a 200 by
    // 100 parent with a centred pivot that corner is (-100, 50); bounds from (-100, 20) sized 80
    // by 30 have their centre at (-60, 35), giving (40, -15).
    const glm::vec2 position = bounds.min + pivot_ * size_ - reference;
    // MovedOutside() is asked as well because the stored position may already match while the
    // transform stands elsewhere.
    const bool moved = !hasWritten_ || MovedOutside() || position != anchoredPosition_;
    anchoredPosition_ = position;
    WritePosition(reference);
    // A layout group calls this on each child as it arranges them: only a child that really
    // changed is laid out again.
    if (reshaped) {
        MarkLayoutDirty();
    } else if (moved) {
        MarkParent();
    }
}

Bounds Rectangle::CanvasBounds() const {
    // Walk up to the canvas root composing the local matrices.
    glm::mat4 m(1.0f);
    const Rectangle* r = this;
    while (r) {
        const Rectangle* parent = r->ParentRectangle();
        if (!parent) {
            break;  // the root's own space is the canvas space
        }
        // The parent's matrix goes on the left, so a point passes through the innermost transform
        // first.
        m = r->GetTransform().LocalMatrix() * m;
        r = parent;
    }
    return LocalBounds().Transformed(m);
}

Bounds Rectangle::ScreenBounds() const {
    const Canvas* canvas = GetCanvas();
    if (!canvas || canvas->Mode() != CanvasMode::Screen) {
        return Bounds{};
    }
    const Bounds b = CanvasBounds();
    // The vertical axis flips between canvas and screen, so the converted corners no longer are
    // minimum and maximum and are sorted below.
    const glm::vec2 a = canvas->CanvasToScreen(b.min);
    const glm::vec2 c = canvas->CanvasToScreen(b.max);
    return Bounds{glm::min(a, c), glm::max(a, c)};
}

}  // namespace Engine::Ui
