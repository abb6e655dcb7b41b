/*
 * Builds small element trees and checks the flat list of draw items that System::CollectDrawList
 * makes from them: which elements get in, in what order, and with what colour, clip and corners.
 * The tests call no layout pass first, so the places in the list must already be current. The
 * expected pixel values rest on the fixture's display showing one canvas unit as half a pixel,
 * with the canvas centre at pixel (270, 480).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"

namespace {

using namespace Engine::Ui;

std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> names;
    for (const DrawItem& item : items) {
        names.push_back(item.visual->Object().Name());
    }
    return names;
}

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(UiFixture, WalkListsVisibleElementsInDrawOrder) {
    Canvas& popup = CreateCanvas(world, "Popup", 2);
    Panel("P", popup, glm::vec2(0.0f), glm::vec2(10.0f));
    Image& a = Panel("A", canvas, glm::vec2(0.0f), glm::vec2(10.0f));
    Panel("A1", a, glm::vec2(0.0f), glm::vec2(10.0f));
    Panel("B", canvas, glm::vec2(0.0f), glm::vec2(10.0f));
    Panel("Hidden", canvas, glm::vec2(0.0f), glm::vec2(10.0f)).Object().SetActive(false);
    Panel("Clear", canvas, glm::vec2(0.0f), glm::vec2(10.0f)).SetAlpha(0.0f);
    Panel("Flat", canvas, glm::vec2(0.0f), glm::vec2(0.0f, 10.0f));
    Create<Label>("EmptyText", canvas);
    auto& view = Create<RawImage>("Hero", canvas);
    view.SetView("hero-model");
    std::vector<DrawItem> items;
    System::CollectDrawList(items);
    // Popup was made before the panels but comes last through its sort order of 2; within a canvas
    // a parent precedes its children and siblings keep their order. Inactive, fully transparent,
    // zero-width and textless elements are left out.
    EXPECT_EQ(Names(items), (std::vector<std::string>{"A", "A1", "B", "Hero", "P"}));
    EXPECT_EQ(items[3].kind, VisualKind::RawImage);
    EXPECT_EQ(items[3].rawImage, &view);
}

TEST_F(UiFixture, GroupAlphaMultipliesAndTintsApply) {
    Rectangle& screen = CreateElement("Screen", canvas);
    screen.Object().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Rectangle& inner = CreateElement("Inner", screen);
    inner.Object().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& image = Panel("Img", inner, glm::vec2(0.0f), glm::vec2(100.0f));
    image.SetColor(glm::vec4(1.0f, 0.5f, 0.0f, 0.8f));
    image.SetStateTint(glm::vec4(0.5f, 1.0f, 1.0f, 1.0f));
    std::vector<DrawItem> items;
    System::CollectDrawList(items);
    ASSERT_EQ(items.size(), 1u);
    // The groups multiply to 0.5 * 0.5 = 0.25, and the colour alpha becomes 0.8 * 1 * 0.25 = 0.2.
    // Red is 1 * 0.5 from the state tint.
    EXPECT_FLOAT_EQ(items[0].groupAlpha, 0.25f);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.2f);
    EXPECT_FLOAT_EQ(items[0].color.r, 0.5f);
    ExpectNear(items[0].screenBounds.min, glm::vec2(245.0f, 455.0f));
    ExpectNear(items[0].screenBounds.max, glm::vec2(295.0f, 505.0f));
    EXPECT_FLOAT_EQ(items[0].pixelsPerUnit, 0.5f);

    screen.Object().GetComponent<CanvasGroup>()->SetAlpha(0.0f);
    // The same vector is passed again and comes back empty, so collecting replaces the old items
    // rather than adding to them.
    System::CollectDrawList(items);
    EXPECT_TRUE(items.empty());
}

TEST_F(UiFixture, ScrollViewClipsWhatLiesUnderIt) {
    Image& viewImage = Panel("View", canvas, glm::vec2(0.0f), glm::vec2(200.0f));
    viewImage.Object().AddComponent<ScrollView>();
    Image& inside = Panel("Inside", viewImage, glm::vec2(0.0f, 90.0f), glm::vec2(50.0f));
    Panel("Outside", viewImage, glm::vec2(0.0f, 400.0f), glm::vec2(50.0f));
    std::vector<DrawItem> items;
    System::CollectDrawList(items);
    // Inside covers y 65..115 and is cut at the view's edge of 100 but still listed; Outside
    // starts at 375 and is dropped.
    ASSERT_EQ(Names(items), (std::vector<std::string>{"View", "Inside"}));
    EXPECT_FALSE(items[0].clipped);
    EXPECT_TRUE(items[1].clipped);
    EXPECT_EQ(items[1].canvasClip.max, glm::vec2(100.0f));
    ExpectNear(items[1].screenClip.min, glm::vec2(220.0f, 430.0f));
    EXPECT_EQ(items[1].label, nullptr);
    EXPECT_EQ(items[1].image, &inside);
}

TEST_F(UiFixture, WorldCanvasGivesWorldCorners) {
    Engine::SceneObject& enemy = world.CreateObject("Enemy");
    enemy.GetTransform().SetPosition(glm::vec3(1.0f, 0.0f, 10.0f));
    Canvas& bar = CreateCanvas(world, "HealthBar", 0, CanvasMode::World, &enemy.GetTransform());
    bar.Rect()->SetSize(glm::vec2(200.0f, 20.0f));
    bar.GetTransform().SetLocalPosition(glm::vec3(0.0f, 2.0f, 0.0f));
    bar.GetTransform().SetLocalScale(glm::vec3(0.01f));
    Image& fill = Create<Image>("Fill", bar);
    fill.Rect()->Stretch();
    fill.SetFill(FillMethod::Horizontal);
    fill.SetFillAmount(0.5f);
    std::vector<DrawItem> items;
    System::CollectDrawList(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].worldSpace);
    // At scale 0.01 the bar is 2 by 0.2 world units around (1, 2, 10), so corner 0 is its lower
    // left at (0, 1.9). The corners stay those of the whole image; the half fill travels
    // separately in FillAmount.
    EXPECT_NEAR(items[0].worldCorners[0].x, 0.0f, 1e-5f);
    EXPECT_NEAR(items[0].worldCorners[0].y, 1.9f, 1e-5f);
    EXPECT_NEAR(items[0].worldCorners[2].x, 2.0f, 1e-5f);
    EXPECT_NEAR(items[0].worldCorners[2].z, 10.0f, 1e-5f);
    EXPECT_FLOAT_EQ(items[0].image->FillAmount(), 0.5f);
    // World canvases take no touches.
    EXPECT_EQ(System::HitTest(Pixel({0, 0})), nullptr);
}

}  // namespace
