#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Align.h"
#include "engine/ui/Bounds.h"
#include "engine/ui/UiKind.h"

namespace Engine::Ui {

class Rectangle;

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Places the active children of its element (those with a Rectangle) inside its rectangle,
// less the padding, in hierarchy order. A child's anchors are set to its parent's top-left
// corner; its pivot and scale are kept. With FitsContent the group's own rectangle grows or
// shrinks along its main direction to hold its children (a scroll view's content). The layout
// pass applies an enabled group before drawing and before pointer events whenever its element,
// one of its children or one of its settings changed; Apply() does it now.
class LayoutGroup : public Component {
  public:
    static constexpr uint32_t kKind = UiKind::LayoutGroup;
    using KindClass = LayoutGroup;
    LayoutGroup() { AddKinds(kKind); }

    Padding GetPadding() const { return padding_; }
    void SetPadding(Padding padding);
    Align ChildAlignment() const { return alignment_; }
    void SetChildAlignment(Align alignment);
    bool FitsContent() const { return fitsContent_; }
    void SetFitsContent(bool fits);

    void Apply();

  protected:
    void OnEnabled() override { Changed(); }
    void OnDisabled() override { Changed(); }
    // A setting changed: the next layout pass applies the group again.
    void Changed();

    // Lays out `children` inside `area` (the group's rectangle less the padding, in the group's
    // own space); returns the size the content needs, padding included.
    virtual glm::vec2 Arrange(const std::vector<Rectangle*>& children, const Bounds& area) = 0;
    // Which directions FitsContent resizes.
    virtual glm::bvec2 FitDirections() const = 0;

  private:
    Padding padding_;
    Align alignment_ = Align::TopLeft;
    bool fitsContent_ = false;
    std::vector<Rectangle*> children_;
};

// Children one after another, left to right (horizontal) or top to bottom (vertical), each at
// its own size along the line; across the line they are aligned, or stretched to the area when
// StretchesChildren is on.
class LinearLayout : public LayoutGroup {
  public:
    bool IsVertical() const { return vertical_; }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool StretchesChildren() const { return stretch_; }
    void SetStretchesChildren(bool stretch);

  protected:
    explicit LinearLayout(bool vertical) : vertical_(vertical) {}
    glm::vec2 Arrange(const std::vector<Rectangle*>& children, const Bounds& area) override;
    glm::bvec2 FitDirections() const override { return glm::bvec2(!vertical_, vertical_); }

  private:
    bool vertical_;
    float spacing_ = 0.0f;
    bool stretch_ = false;
};

class HorizontalLayout : public LinearLayout {
  public:
    HorizontalLayout() : LinearLayout(false) {}
};

class VerticalLayout : public LinearLayout {
  public:
    VerticalLayout() : LinearLayout(true) {}
};

// Children in cells of one size, row by row from the top-left. Columns() fixes the number of
// columns; 0 fits as many as the width allows (at least one). FitsContent sets the height.
class GridLayout : public LayoutGroup {
  public:
    glm::vec2 CellSize() const { return cellSize_; }
    void SetCellSize(glm::vec2 size);
    glm::vec2 Spacing() const { return spacing_; }
    void SetSpacing(glm::vec2 spacing);
    int Columns() const { return columns_; }
    void SetColumns(int columns);

  protected:
    glm::vec2 Arrange(const std::vector<Rectangle*>& children, const Bounds& area) override;
    glm::bvec2 FitDirections() const override { return glm::bvec2(false, true); }

  private:
    glm::vec2 cellSize_{100.0f};
    glm::vec2 spacing_{0.0f};
    int columns_ = 0;
};

}  // namespace Engine::Ui
