/*
 * Places a group's children in a line or a grid and can resize the group to hold them. Setters
 * only mark the element dirty through Changed; the work happens in Apply, which collects the
 * children, has the subclass's Arrange place them and uses the size it returns. Arrange works in
 * the group's own space, where y grows upward, so vertical lines and grid rows start at the area's
 * top and move down.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Saturating.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Rectangle.h"

namespace Engine::Ui {

void LayoutGroup::Changed() {
    if (Rectangle* self = Find<Rectangle>(Object())) {
        self->MarkLayoutDirty();
    }
}

void LayoutGroup::SetPadding(Padding padding) {
    padding_ = padding;
    Changed();
}

void LayoutGroup::SetChildAlignment(Align alignment) {
    alignment_ = alignment;
    Changed();
}

void LayoutGroup::SetFitsContent(bool fits) {
    fitsContent_ = fits;
    Changed();
}

void LinearLayout::SetSpacing(float spacing) {
    spacing_ = spacing;
    Changed();
}

void LinearLayout::SetStretchesChildren(bool stretch) {
    stretch_ = stretch;
    Changed();
}

void GridLayout::SetCellSize(glm::vec2 size) {
    cellSize_ = size;
    Changed();
}

void GridLayout::SetSpacing(glm::vec2 spacing) {
    spacing_ = spacing;
    Changed();
}

void GridLayout::SetColumns(int columns) {
    columns_ = columns < 0 ? 0 : columns;
    Changed();
}

void LayoutGroup::Apply() {
    Rectangle* self = Find<Rectangle>(Object());
    if (!self) {
        return;
    }
    // Collected anew on each run, so no pointer from an earlier run is used after its child has
    // gone.
    children_.clear();
    for (Transform* child : GetTransform().Children()) {
        SceneObject& o = child->Object();
        if (!o.ActiveSelf() || o.IsDestroyed()) {
            continue;
        }
        if (Rectangle* r = Find<Rectangle>(o)) {
            children_.push_back(r);
        }
    }
    // Worked out on each call, because the bounds differ once the group has been resized.
    const auto area = [&]() {
        Bounds b = self->LocalBounds();
        b.min += glm::vec2(padding_.left, padding_.bottom);
        b.max -= glm::vec2(padding_.right, padding_.top);
        return b;
    };
    const glm::vec2 needed = Arrange(children_, area());
    if (!fitsContent_) {
        return;
    }
    const glm::bvec2 fit = FitDirections();
    const glm::vec2 extent = self->Extent();
    glm::vec2 size = self->Size();
    if (fit.x) {
        // Adds the shortfall instead of assigning the needed size, since Size and Extent can
        // differ: with Size 20, Extent 300 and 420 needed, Size becomes 140.
        size.x += needed.x - extent.x;
    }
    if (fit.y) {
        size.y += needed.y - extent.y;
    }
    if (size != self->Size()) {
        self->SetSize(size);
        // The first placement was aligned inside the old area, so the children are placed again in
        // the new one.
        Arrange(children_, area());
    }
}

glm::vec2 LinearLayout::Arrange(const std::vector<Rectangle*>& children, const Bounds& area) {
    const int main = vertical_ ? 1 : 0;
    const int cross = 1 - main;
    const glm::vec2 f = AlignFraction(ChildAlignment());
    const Padding pad = GetPadding();
    float total = 0.0f;
    float widest = 0.0f;
    for (const Rectangle* r : children) {
        const glm::vec2 e = r->Extent();
        total += e[main];
        widest = std::max(widest, stretch_ ? area.Size()[cross] : e[cross]);
    }
    if (!children.empty()) {
        // The guard matters: with no children, size() - 1 would wrap round to a huge unsigned
        // number.
        total += spacing_ * static_cast<float>(children.size() - 1);
    }
    // Negative when the children overflow the area; the alignment then decides at which end they
    // stick out. For example, a vertical area from 0 to 300 with three children of 80 and spacing
    // 10 has total 260 and spare 40; with f.y 0.5 the cursor starts at 280, and the children span
    // 200 to 280, 110 to 190 and 20 to 100.
    const float spare = area.Size()[main] - total;
    // Horizontal lines run left to right, vertical ones top to bottom.
    float cursor = vertical_ ? area.max.y - spare * (1.0f - f.y) : area.min.x + spare * f.x;
    for (Rectangle* r : children) {
        glm::vec2 e = r->Extent();
        if (stretch_) {
            e[cross] = area.Size()[cross];
        }
        Bounds b;
        if (vertical_) {
            b.max.y = cursor;
            b.min.y = cursor - e.y;
            b.min.x = area.min.x + (area.Width() - e.x) * f.x;
            b.max.x = b.min.x + e.x;
            cursor -= e.y + spacing_;
        } else {
            b.min.x = cursor;
            b.max.x = cursor + e.x;
            b.min.y = area.min.y + (area.Height() - e.y) * f.y;
            b.max.y = b.min.y + e.y;
            cursor += e.x + spacing_;
        }
        r->SetBoundsInParent(b);
    }
    glm::vec2 needed;
    needed[main] = total;
    needed[cross] = widest;
    return needed + glm::vec2(pad.left + pad.right, pad.top + pad.bottom);
}

glm::vec2 GridLayout::Arrange(const std::vector<Rectangle*>& children, const Bounds& area) {
    const glm::vec2 f = AlignFraction(ChildAlignment());
    const Padding pad = GetPadding();
    const int n = static_cast<int>(children.size());
    int columns = columns_;
    if (columns <= 0) {
        const float step = cellSize_.x + spacing_.x;
        // The last column needs no spacing after it, hence the extra spacing in the width: 320
        // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. A step of zero or less
        // cannot be divided by and means one column.
        columns = step > 0
                      ? Engine::SaturatingCast<int>(std::floor((area.Width() + spacing_.x) / step))
                      : 1;
        columns = std::max(columns, 1);
    }
    // Counts just the occupied columns, so two children in a five-column grid are aligned as a
    // block two cells wide.
    const int used = std::max(std::min(n, columns), 0);
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = n > 0 ? (n + columns - 1) / columns : 0;
    const float width = used > 0 ? used * cellSize_.x + (used - 1) * spacing_.x : 0.0f;
    const float height = rows > 0 ? rows * cellSize_.y + (rows - 1) * spacing_.y : 0.0f;
    const float left = area.min.x + (area.Width() - width) * f.x;
    const float top = area.max.y - (area.Height() - height) * (1.0f - f.y);
    for (int i = 0; i < n; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        Bounds b;
        b.min.x = left + column * (cellSize_.x + spacing_.x);
        b.max.x = b.min.x + cellSize_.x;
        b.max.y = top - row * (cellSize_.y + spacing_.y);
        b.min.y = b.max.y - cellSize_.y;
        children[static_cast<size_t>(i)]->SetBoundsInParent(b);
    }
    return glm::vec2(width + pad.left + pad.right, height + pad.top + pad.bottom);
}

}  // namespace Engine::Ui
