/*
 * Checks where vertical, horizontal and grid layout groups put the children of one panel, and how
 * groups that fit their content resize their own rectangle. A test adds a layout component to the
 * panel, creates children at an arbitrary spot, runs System::UpdateLayout and compares canvas
 * bounds with worked coordinates. Placement happens in that pass, so bounds are read after it. y
 * grows upwards, so the first child of a column has the largest y.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"

namespace {

using namespace Engine::Ui;

// A 600 x 400 panel at the canvas centre: its top-left corner is canvas (-300, 200).
struct UiLayout : UiFixture {
    Image& panel = Panel("Panel", canvas, glm::vec2(0.0f), glm::vec2(600.0f, 400.0f));

    // Children start at (37, -11), a place the layouts here never produce, so a child that the
    // pass failed to move shows up as a wrong coordinate.
    std::vector<Rectangle*> Children(int n, glm::vec2 size) {
        std::vector<Rectangle*> out;
        for (int i = 0; i < n; ++i) {
            Image& child = Panel("Child", panel, glm::vec2(37.0f, -11.0f), size);
            child.Rect()->SetPivot(glm::vec2(0.5f));
            out.push_back(child.Rect());
        }
        return out;
    }
    static Bounds At(const Rectangle* r) { return r->CanvasBounds(); }
};

// Padding is given as left, right, top, bottom. The first top edge is 200 - 20 = 180 and the step
// is 50 + 5 = 55, so the tops are 180, 125 and 70.
TEST_F(UiLayout, VerticalStacksFromTheTopWithPaddingAndSpacing) {
    auto& layout = panel.Object().AddComponent<VerticalLayout>();
    layout.SetPadding(Padding{10, 0, 20, 0});
    layout.SetSpacing(5);
    const auto kids = Children(3, glm::vec2(100.0f, 50.0f));
    System::UpdateLayout();
    for (int i = 0; i < 3; ++i) {
        const Bounds b = At(kids[static_cast<size_t>(i)]);
        EXPECT_FLOAT_EQ(b.min.x, -290.0f) << i;
        EXPECT_FLOAT_EQ(b.max.y, 180.0f - i * 55.0f) << i;
        EXPECT_FLOAT_EQ(b.Height(), 50.0f) << i;
    }
}

TEST_F(UiLayout, HorizontalCentredLineSkipsInactiveChildren) {
    auto& layout = panel.Object().AddComponent<HorizontalLayout>();
    layout.SetChildAlignment(Align::Center);
    layout.SetSpacing(20);
    const auto kids = Children(4, glm::vec2(100.0f, 60.0f));
    kids[1]->Object().SetActive(false);
    System::UpdateLayout();
    // Three children and two gaps: 340 wide, centred.
    EXPECT_FLOAT_EQ(At(kids[0]).min.x, -170.0f);
    // The inactive child takes neither width nor a gap: kids[2] starts at -170 + 100 + 20 = -50,
    // straight after kids[0].
    EXPECT_FLOAT_EQ(At(kids[2]).min.x, -50.0f);
    EXPECT_FLOAT_EQ(At(kids[3]).max.x, 170.0f);
    EXPECT_FLOAT_EQ(At(kids[3]).Center().y, 0.0f);
}

TEST_F(UiLayout, StretchFillsTheCrossDirection) {
    auto& layout = panel.Object().AddComponent<VerticalLayout>();
    layout.SetPadding(Padding{10, 30, 0, 0});
    layout.SetStretchesChildren(true);
    const auto kids = Children(1, glm::vec2(100.0f, 50.0f));
    System::UpdateLayout();
    // The padding bounds the stretched width: from -300 + 10 to 300 - 30 is 560, replacing the
    // child's own 100.
    EXPECT_FLOAT_EQ(At(kids[0]).min.x, -290.0f);
    EXPECT_FLOAT_EQ(At(kids[0]).max.x, 270.0f);
}

TEST_F(UiLayout, GridFillsRowsAndFitsItsHeight) {
    auto& grid = panel.Object().AddComponent<GridLayout>();
    grid.SetCellSize(glm::vec2(180.0f, 100.0f));
    grid.SetSpacing(glm::vec2(30.0f, 10.0f));
    grid.SetFitsContent(true);
    const auto kids = Children(7, glm::vec2(10.0f));
    System::UpdateLayout();
    // 600 wide holds three 180 cells with 30 between; seven cells make three rows.
    EXPECT_FLOAT_EQ(panel.Rect()->Extent().y, 320.0f);
    // Fitting has changed the panel's height, so its edges are read again rather than taken as y
    // 200 and -200.
    const Bounds top = panel.Rect()->CanvasBounds();
    EXPECT_FLOAT_EQ(At(kids[0]).min.x, top.min.x);
    EXPECT_FLOAT_EQ(At(kids[0]).max.y, top.max.y);
    // The third column starts 2 * (180 + 30) = 420 in, and the second row 100 + 10 = 110 down.
    EXPECT_FLOAT_EQ(At(kids[2]).min.x, top.min.x + 420.0f);
    EXPECT_FLOAT_EQ(At(kids[3]).max.y, top.max.y - 110.0f);
    EXPECT_FLOAT_EQ(At(kids[6]).min.x, top.min.x);
    EXPECT_FLOAT_EQ(At(kids[6]).min.y, top.min.y);
    EXPECT_EQ(At(kids[4]).Size(), glm::vec2(180.0f, 100.0f));

    // A set column count replaces the one derived from the width: seven cells in two columns need
    // four rows, 4 * 100 + 3 * 10 = 430.
    grid.SetColumns(2);
    System::UpdateLayout();
    EXPECT_FLOAT_EQ(panel.Rect()->Extent().y, 430.0f);
}

TEST_F(UiLayout, DisabledGroupLeavesChildrenWhereTheyAre) {
    auto& layout = panel.Object().AddComponent<VerticalLayout>();
    layout.SetEnabled(false);
    const auto kids = Children(2, glm::vec2(100.0f));
    System::UpdateLayout();
    EXPECT_EQ(At(kids[0]).Center(), glm::vec2(37.0f, -11.0f));
    layout.SetEnabled(true);
    System::UpdateLayout();
    EXPECT_FLOAT_EQ(At(kids[1]).max.y, 100.0f);
}

TEST_F(UiLayout, NestedFittingListsSettleInOnePass) {
    // A column of two rows, each row a line that fits its children.
    auto& column = panel.Object().AddComponent<VerticalLayout>();
    column.SetFitsContent(true);
    std::vector<Rectangle*> rows;
    for (int r = 0; r < 2; ++r) {
        Rectangle& row = CreateElement("Row", panel);
        auto& line = row.Object().AddComponent<HorizontalLayout>();
        line.SetFitsContent(true);
        for (int i = 0; i < 3; ++i) {
            Panel("Cell", row, glm::vec2(0.0f), glm::vec2(50.0f, 70.0f));
        }
        rows.push_back(&row);
    }
    System::UpdateLayout();
    // Three 50-wide cells without spacing. The row fits only its width, so the 70-high cells do
    // not change its height.
    EXPECT_FLOAT_EQ(rows[0]->Extent().x, 150.0f);
    EXPECT_FLOAT_EQ(panel.Rect()->Extent().y, 200.0f);  // the rows' own heights: 100 each
    EXPECT_FLOAT_EQ(At(rows[1]).max.y, At(rows[0]).min.y);
}

}  // namespace
