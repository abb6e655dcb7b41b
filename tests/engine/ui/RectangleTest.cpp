/*
 * Checks how a rectangle's anchors, pivot, size and anchored position turn into canvas bounds, and
 * how those bounds respond to parent resizing, transform moves, reparenting and scale. Canvas
 * coordinates have their origin at the canvas centre with y up, while screen bounds are in pixels
 * from a corner. Bounds can be read straight after a setter; the tests run System::UpdateLayout
 * where a parent or a transform has changed and the result must survive the pass.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace {

using namespace Engine::Ui;

TEST_F(UiFixture, CanvasCoversTheDisplay) {
    const Bounds b = canvas.Rect()->CanvasBounds();
    EXPECT_EQ(b.min, glm::vec2(-540.0f, -960.0f));
    EXPECT_EQ(b.max, glm::vec2(540.0f, 960.0f));
    const Bounds s = canvas.Rect()->ScreenBounds();
    EXPECT_EQ(s.min, glm::vec2(0.0f));
    EXPECT_EQ(s.max, glm::vec2(540.0f, 960.0f));
}

// The lower corner is the anchor point on the canvas plus the position, minus pivot times size.
// For the inset corner: (540, 960) + (-10, -20) - (100, 50) = (430, 890).
TEST_F(UiFixture, AnchorsPivotAndPositionPlaceTheElement) {
    struct Case {
        glm::vec2 anchor;
        glm::vec2 pivot;
        glm::vec2 position;
        glm::vec2 expectedMin;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-50, -25}},
        {{1.0f, 1.0f}, {1.0f, 1.0f}, {-10, -20}, {430, 890}},  // top-right corner, inset
        {{0.0f, 0.0f}, {0.0f, 0.0f}, {0, 0}, {-540, -960}},
        {{0.5f, 1.0f}, {0.5f, 1.0f}, {0, 250}, {-50, 1160}},  // a ribbon moved above the top
        {{0.0f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-590, -25}},
    };
    for (const Case& c : cases) {
        Rectangle& r = CreateElement("E", canvas);
        r.SetAnchor(c.anchor);
        r.SetPivot(c.pivot);
        r.SetSize(glm::vec2(100.0f, 50.0f));
        r.SetAnchoredPosition(c.position);
        EXPECT_EQ(r.CanvasBounds().min, c.expectedMin) << c.anchor.x << "," << c.anchor.y;
        EXPECT_EQ(r.AnchoredPosition(), c.position);
    }
}

TEST_F(UiFixture, StretchedElementFollowsItsParentsSize) {
    Rectangle& panel = CreateElement("Panel", canvas);
    panel.SetSize(glm::vec2(400.0f, 200.0f));
    Rectangle& inner = CreateElement("Inner", panel);
    // The insets are left, right, top, bottom: the width is 400 - 10 - 20 = 370 and the height 200
    // - 30 - 40 = 130.
    inner.Stretch(10, 20, 30, 40);
    EXPECT_EQ(inner.Extent(), glm::vec2(370.0f, 130.0f));
    EXPECT_EQ(inner.CanvasBounds().min, glm::vec2(-190.0f, -60.0f));
    EXPECT_EQ(inner.CanvasBounds().max, glm::vec2(180.0f, 70.0f));

    // An element anchored to the top edge follows the top when the parent grows.
    Rectangle& badge = CreateElement("Badge", panel);
    badge.Place(glm::vec2(0.5f, 1.0f), glm::vec2(0.0f), glm::vec2(20.0f));
    panel.SetSize(glm::vec2(400.0f, 600.0f));
    System::UpdateLayout();
    // The top edge is exactly 300, not 310, because Place uses the anchor as the pivot too. The
    // inner element keeps its top inset: 300 - 30 = 270.
    EXPECT_FLOAT_EQ(badge.CanvasBounds().max.y, 300.0f);
    EXPECT_FLOAT_EQ(inner.CanvasBounds().max.y, 270.0f);
}

TEST_F(UiFixture, MovingTheTransformMovesTheElement) {
    Rectangle& r = CreateElement("Text", canvas);
    r.Place(glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 100.0f), glm::vec2(50.0f));
    // A local move (as a tween does) is the new anchored position from the next pass on.
    r.GetTransform().SetLocalPosition(r.GetTransform().LocalPosition() + glm::vec3(0, 50, 0));
    // The moved value must be readable before the pass, and the pass must not put the old 100
    // back.
    EXPECT_EQ(r.AnchoredPosition(), glm::vec2(0.0f, 150.0f));
    System::UpdateLayout();
    EXPECT_EQ(r.AnchoredPosition(), glm::vec2(0.0f, 150.0f));
    EXPECT_FLOAT_EQ(r.CanvasBounds().min.y, -960.0f + 150.0f);
}

TEST_F(UiFixture, ReparentingKeepsTheWorldPlace) {
    Rectangle& handle = CreateElement("Handle", canvas);
    handle.Place(glm::vec2(0.5f), glm::vec2(200.0f, -300.0f), glm::vec2(300.0f));
    Rectangle& text = CreateElement("FloatingText", canvas);
    text.GetTransform().SetPosition(glm::vec3(150.0f, -250.0f, 0.0f));
    // With true the world position is kept, so the anchored position becomes the offset from the
    // handle's centre: (150, -250) - (200, -300) = (-50, 50).
    text.GetTransform().SetParent(&handle.GetTransform(), true);
    System::UpdateLayout();
    EXPECT_EQ(text.CanvasBounds().Center(), glm::vec2(150.0f, -250.0f));
    EXPECT_EQ(text.AnchoredPosition(), glm::vec2(-50.0f, 50.0f));
}

TEST_F(UiFixture, ScaleShrinksAroundThePivot) {
    Rectangle& r = CreateElement("Star", canvas);
    r.Place(glm::vec2(0.5f), glm::vec2(100.0f, 0.0f), glm::vec2(100.0f));
    Rectangle& child = CreateElement("Shine", r);
    child.Place(glm::vec2(1.0f), glm::vec2(0.0f), glm::vec2(20.0f));
    // Half scale about the centre (100, 0) leaves x 75 to 125 and y -25 to 25. The child sits in
    // the parent's top-right corner and must scale with it. The z scale of 0 must not disturb the
    // x and y bounds.
    r.GetTransform().SetLocalScale(glm::vec3(0.5f, 0.5f, 0.0f));
    EXPECT_EQ(r.CanvasBounds().min, glm::vec2(75.0f, -25.0f));
    EXPECT_EQ(child.CanvasBounds().max, glm::vec2(125.0f, 25.0f));
}

}  // namespace
