#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Bounds.h"
#include "engine/ui/UiKind.h"

namespace Engine::Ui {

class Canvas;

// The placement of a user-interface object inside its parent's rectangle, in canvas units.
//
// The anchors are fractions of the parent's rectangle (0,0 its bottom-left, 1,1 its top-right).
// With both anchors at one point the element has the size `Size()`; with anchors apart, the
// element spans the anchors' box and `Size()` is added to that span (negative shrinks it). The
// pivot is the point of the element (fractions of its own rectangle) that sits at the anchored
// position, which is measured from the anchors' reference point (the point between the anchors
// chosen by the pivot). y grows upwards.
//
// The object's transform carries the result: its local x and y are kept at the pivot's place
// in the parent's space, so scale, world positions and re-parenting all work through the
// transform. Moving the transform directly (a tween, SetPosition, SetParent keeping the world
// position) moves the element: its anchored position reads the new place. A layout group above
// it places it again the next time that group lays out (when something in it changes). A
// rectangle whose parent object has none is a root (a canvas): its size is `Size()` and its
// position is left to its transform.
//
// Layout runs only where something changed: every setter here (and a change of the object's
// activity or parent) marks the element and its parent for the next layout pass, which walks
// down to the marked elements only (see LayoutPass).
class Rectangle : public Component {
  public:
    static constexpr uint32_t kKind = UiKind::Rectangle;
    using KindClass = Rectangle;
    Rectangle() { AddKinds(kKind); }

    glm::vec2 MinAnchor() const { return minAnchor_; }
    glm::vec2 MaxAnchor() const { return maxAnchor_; }
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    // Both anchors at one point.
    void SetAnchor(glm::vec2 point) { SetAnchors(point, point); }
    glm::vec2 Pivot() const { return pivot_; }
    void SetPivot(glm::vec2 pivot);
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    // The size added to the anchors' span; with both anchors at one point, the size itself.
    glm::vec2 Size() const { return size_; }
    void SetSize(glm::vec2 size);

    // Shorthands for builders. Place: anchored at `anchor` (the pivot too) with a size.
    void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    // Fills the parent, less the given margins.
    void Stretch(float left = 0, float right = 0, float top = 0, float bottom = 0);
    // Gives the element exactly `bounds`, in the parent's space (relative to the parent's
    // pivot), with both anchors at the parent's top-left corner. Layout groups use it.
    void SetBoundsInParent(const Bounds& bounds);

    // The element's width and height in its own units (before any scale).
    glm::vec2 Extent() const;
    // The same, given the parent's extent (walks that come down from the canvas pass it on).
    glm::vec2 ExtentWithin(glm::vec2 parentExtent) const {
        return parentExtent * (maxAnchor_ - minAnchor_) + size_;
    }
    // The element's rectangle in its own space for a given extent.
    Bounds LocalBoundsOf(glm::vec2 extent) const {
        return Bounds{-pivot_ * extent, (glm::vec2(1.0f) - pivot_) * extent};
    }
    // The element's rectangle in its own space (the pivot at the origin).
    Bounds LocalBounds() const;
    // The element's rectangle in the parent's space (relative to the parent's pivot).
    Bounds BoundsInParent() const;
    // The element's rectangle in its canvas's units (scales included), and on the screen in
    // pixels (top-left origin, y down; screen canvases only, else empty).
    Bounds CanvasBounds() const;
    Bounds ScreenBounds() const;

    Rectangle* ParentRectangle() const;
    // The canvas this element belongs to (the nearest canvas at or above it), if any.
    Canvas* GetCanvas() const;

    // Children are drawn and touched only inside this element's rectangle (a scroll view's
    // viewport).
    bool ClipsChildren() const { return clipsChildren_; }
    void SetClipsChildren(bool clips) { clipsChildren_ = clips; }

    // Brings the transform in line with the anchored position (or the anchored position in line
    // with a transform that was moved directly). The layout pass calls it top-down.
    void Sync();

    // Something this element's layout reads has changed (its groups, its scroll view): the
    // next layout pass lays it out again, and its parent too.
    void MarkLayoutDirty();

  protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;

  private:
    friend class LayoutPass;
    // This element needs laying out again (its own groups, its children's places).
    void MarkSelf();
    void MarkParent();
    // Sync for an element whose parent has this extent and pivot.
    void SyncWithin(glm::vec2 parentExtent, glm::vec2 parentPivot);
    glm::vec2 AnchorReference(glm::vec2 parentExtent, glm::vec2 parentPivot) const;
    glm::vec2 CurrentReference() const;
    bool MovedOutside() const;
    void WritePosition(glm::vec2 reference);
    void WriteLocal(glm::vec2 reference);

    glm::vec2 minAnchor_{0.5f};
    glm::vec2 maxAnchor_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 size_{100.0f};
    glm::vec2 written_{0.0f};
    bool hasWritten_ = false;
    bool clipsChildren_ = false;

    // Layout state: this element must be laid out again; something below it must; its extent
    // when it was last laid out; the parent it was marked under (a move marks that one too).
    bool layoutDirty_ = true;
    bool descendantDirty_ = false;
    bool queued_ = false;  // a root waiting for the next pass
    glm::vec2 laidExtent_{0.0f};
    Ref<Rectangle> markedParent_;
};

}  // namespace Engine::Ui
