#include "engine/ui/Rectangle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace Engine::Ui {

Rectangle* Rectangle::ParentRectangle() const {
    SceneObject* parent = Object().Parent();
    return parent ? parent->GetComponent<Rectangle>() : nullptr;
}

Canvas* Rectangle::GetCanvas() const {
    return Object().GetComponentInParent<Canvas>();
}

glm::vec2 Rectangle::Extent() const {
    const Rectangle* parent = ParentRectangle();
    if (!parent) {
        return size_;
    }
    return parent->Extent() * (maxAnchor_ - minAnchor_) + size_;
}

Bounds Rectangle::LocalBounds() const {
    const glm::vec2 extent = Extent();
    return Bounds{-pivot_ * extent, (glm::vec2(1.0f) - pivot_) * extent};
}

Bounds Rectangle::BoundsInParent() const {
    const glm::vec2 at = glm::vec2(GetTransform().LocalPosition());
    const glm::vec2 scale = glm::vec2(GetTransform().LocalScale());
    const Bounds local = LocalBounds();
    Bounds r{at + local.min * scale, at + local.max * scale};
    return Bounds{glm::min(r.min, r.max), glm::max(r.min, r.max)};
}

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
    const glm::vec3 local = GetTransform().LocalPosition();
    return local.x != written_.x || local.y != written_.y;
}

void Rectangle::WritePosition(glm::vec2 reference) {
    if (!ParentRectangle()) {
        return;  // a root keeps its transform
    }
    glm::vec3 local = GetTransform().LocalPosition();
    local.x = reference.x + anchoredPosition_.x;
    local.y = reference.y + anchoredPosition_.y;
    GetTransform().SetLocalPosition(local);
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
    const glm::vec2 reference = CurrentReference();
    if (MovedOutside()) {
        anchoredPosition_ = glm::vec2(GetTransform().LocalPosition()) - reference;
    }
    WritePosition(reference);
}

void Rectangle::SetAnchoredPosition(glm::vec2 position) {
    anchoredPosition_ = position;
    WritePosition(CurrentReference());
}

void Rectangle::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchoredPosition_ = AnchoredPosition();
    minAnchor_ = min;
    maxAnchor_ = max;
    WritePosition(CurrentReference());
}

void Rectangle::SetPivot(glm::vec2 pivot) {
    anchoredPosition_ = AnchoredPosition();
    pivot_ = pivot;
    WritePosition(CurrentReference());
}

void Rectangle::SetSize(glm::vec2 size) {
    anchoredPosition_ = AnchoredPosition();
    size_ = size;
    WritePosition(CurrentReference());
}

void Rectangle::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    minAnchor_ = anchor;
    maxAnchor_ = anchor;
    pivot_ = anchor;
    size_ = size;
    anchoredPosition_ = position;
    WritePosition(CurrentReference());
}

void Rectangle::Stretch(float left, float right, float top, float bottom) {
    minAnchor_ = glm::vec2(0.0f);
    maxAnchor_ = glm::vec2(1.0f);
    size_ = glm::vec2(-(left + right), -(top + bottom));
    // The reference point lies between the anchors at the pivot; shift it by the margins.
    anchoredPosition_ =
        glm::vec2(left - (left + right) * pivot_.x, bottom - (top + bottom) * pivot_.y);
    WritePosition(CurrentReference());
}

void Rectangle::SetBoundsInParent(const Bounds& bounds) {
    const Rectangle* parent = ParentRectangle();
    minAnchor_ = glm::vec2(0.0f, 1.0f);
    maxAnchor_ = minAnchor_;
    size_ = bounds.Size();
    if (!parent) {
        return;
    }
    const glm::vec2 reference = AnchorReference(parent->Extent(), parent->Pivot());
    anchoredPosition_ = bounds.min + pivot_ * size_ - reference;
    WritePosition(reference);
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
        m = r->GetTransform().LocalMatrix() * m;
        r = parent;
    }
    const Bounds local = LocalBounds();
    glm::vec2 lo(1e30f), hi(-1e30f);
    const glm::vec2 corners[4] = {
        local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
    for (const glm::vec2& c : corners) {
        const glm::vec2 p = glm::vec2(m * glm::vec4(c, 0.0f, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Bounds{lo, hi};
}

Bounds Rectangle::ScreenBounds() const {
    const Canvas* canvas = GetCanvas();
    if (!canvas || canvas->Mode() != CanvasMode::Screen) {
        return Bounds{};
    }
    const Bounds b = CanvasBounds();
    const glm::vec2 a = canvas->CanvasToScreen(b.min);
    const glm::vec2 c = canvas->CanvasToScreen(b.max);
    return Bounds{glm::min(a, c), glm::max(a, c)};
}

}  // namespace Engine::Ui
