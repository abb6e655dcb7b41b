#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

namespace {

using namespace Engine::Ui;

// A 400 x 400 view over a list of ten 100-unit rows (1000 units of content), each a button.
struct UiScrollView : UiFixture {
    Image& viewImage = Panel("Bag", canvas, glm::vec2(0.0f), glm::vec2(400.0f));
    ScrollView& view = viewImage.Object().AddComponent<ScrollView>();
    Rectangle& content = CreateElement("Content", view);
    std::vector<Button*> rows;
    std::vector<int> clicks = std::vector<int>(10, 0);

    UiScrollView() {
        content.SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 1.0f));
        content.SetPivot(glm::vec2(0.5f, 1.0f));
        content.SetSize(glm::vec2(0.0f, 0.0f));
        content.SetAnchoredPosition(glm::vec2(0.0f));
        auto& list = content.Object().AddComponent<VerticalLayout>();
        list.SetStretchesChildren(true);
        list.SetFitsContent(true);
        for (int i = 0; i < 10; ++i) {
            Button& row = MakeButton("Row", content, glm::vec2(0.0f), glm::vec2(400.0f, 100.0f));
            row.Clicked().Add([this, i] { ++clicks[static_cast<size_t>(i)]; });
            rows.push_back(&row);
        }
        view.SetContent(&content);
        System::UpdateLayout();
    }
    float ContentTop() const { return content.CanvasBounds().max.y; }
};

TEST_F(UiScrollView, ContentFitsItsRowsAndStartsAtTheTop) {
    EXPECT_FLOAT_EQ(content.Extent().y, 1000.0f);
    EXPECT_FLOAT_EQ(ContentTop(), 200.0f);
    EXPECT_EQ(view.NormalizedPosition(), glm::vec2(0.0f, 1.0f));
}

TEST_F(UiScrollView, DragMovesTheContentWithTheFinger) {
    // 150 px up the screen is 300 canvas units.
    System::Drag(Pixel({0, -100}), Pixel({0, 200}));
    EXPECT_FLOAT_EQ(ContentTop(), 500.0f);
    EXPECT_NEAR(view.NormalizedPosition().y, 1.0f - 300.0f / 600.0f, 1e-5f);
    // The drag started on a row: no click.
    EXPECT_EQ(clicks, std::vector<int>(10, 0));
}

TEST_F(UiScrollView, ContentStopsAtItsEdges) {
    System::Drag(Pixel({0, -190}), Pixel({0, 900}), 10);  // 1090 units: past the bottom
    EXPECT_FLOAT_EQ(content.CanvasBounds().min.y, -200.0f);
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 0.0f);
    System::Drag(Pixel({0, 190}), Pixel({0, -900}), 10);  // and back past the top
    EXPECT_FLOAT_EQ(ContentTop(), 200.0f);
    System::Drag(Pixel({0, 0}), Pixel({150, 0}));  // horizontal is off
    EXPECT_FLOAT_EQ(content.CanvasBounds().min.x, -200.0f);
}

TEST_F(UiScrollView, RowsOutsideTheViewAreClippedAwayFromTouches) {
    // Row 5 lies below the view (y -300..-400) until scrolled into it.
    const glm::vec2 below = Pixel({0, -350});
    System::PressAt(below);
    EXPECT_EQ(clicks[5], 0);
    view.SetNormalizedPosition(glm::vec2(0.0f, 0.5f));  // content moved up by 300
    System::PressAt(Pixel({0, -50}));                   // row 5 now spans 0..-100
    EXPECT_EQ(clicks[5], 1);
}

TEST_F(UiScrollView, TapWithoutDragClicksTheRow) {
    System::PressAt(Pixel({0, 150}));
    EXPECT_EQ(clicks[0], 1);
}

TEST_F(UiScrollView, WheelScrolls) {
    view.SetWheelStep(50.0f);
    System::WheelAt(Pixel({0, 0}), glm::vec2(0.0f, -2.0f));  // wheel down: content up
    EXPECT_FLOAT_EQ(ContentTop(), 300.0f);
}

TEST_F(UiScrollView, ContentSmallerThanTheViewStaysAtTheTop) {
    for (size_t i = 3; i < rows.size(); ++i) {
        rows[i]->Object().SetActive(false);
    }
    System::UpdateLayout();
    EXPECT_FLOAT_EQ(content.Extent().y, 300.0f);
    System::Drag(Pixel({0, 0}), Pixel({0, 50}));
    EXPECT_FLOAT_EQ(ContentTop(), 200.0f);
}

TEST_F(UiScrollView, ListThatShrinksIsPulledBackIntoTheView) {
    view.SetNormalizedPosition(glm::vec2(0.0f, 0.0f));  // scrolled to the bottom
    EXPECT_FLOAT_EQ(ContentTop(), 800.0f);
    for (size_t i = 5; i < rows.size(); ++i) {
        rows[i]->Object().SetActive(false);
    }
    System::UpdateLayout();
    // 500 units of content in a 400 view: its bottom rests on the view's bottom.
    EXPECT_FLOAT_EQ(content.CanvasBounds().min.y, -200.0f);
    EXPECT_FLOAT_EQ(ContentTop(), 300.0f);
}

}  // namespace
