/*
 * Checks which visual a press at a display pixel reaches, and how the canvas is fitted to displays
 * of different shapes. System::HitTest returns the topmost visual that takes touches, while
 * System::Click succeeds only when a press at the button's place would reach that button, so the
 * overlay tests use it to ask whether something is in the way. The later tests change the display
 * size first, then compare canvas size, scale and screen bounds with worked-out values, since hit
 * tests depend on the same mapping.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/HeightFit.h"

namespace {

using namespace Engine::Ui;

// A button on the canvas and, over it, a full-screen overlay panel under a canvas group.
struct UiOverlay : UiFixture {
    // Declaration order matters: button is created before screen, so the screen is the later
    // sibling and covers it.
    Button& button = MakeButton("Play", canvas, glm::vec2(0.0f));
    Rectangle& screen = CreateElement("Screen", canvas);
    CanvasGroup& group = screen.Object().AddComponent<CanvasGroup>();
    Image& shade = Panel("Shade", screen, glm::vec2(0.0f), glm::vec2(1080.0f, 1920.0f));
    int clicks = 0;

    UiOverlay() {
        screen.Stretch();
        button.Clicked().Add([this] { ++clicks; });
    }
};

TEST_F(UiOverlay, BlockingOverlayTakesThePress) {
    EXPECT_EQ(System::HitTest(Pixel({0, 0})), &shade);
    EXPECT_FALSE(System::Click(button));
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiOverlay, HiddenScreenLetsThePressThroughAtOnce) {
    // A screen being hidden: fading out, but no longer interactable nor blocking.
    group.SetAlpha(0.4f);
    group.SetInteractable(false);
    group.SetBlocksTouches(false);
    EXPECT_EQ(System::HitTest(Pixel({0, 0})), button.TargetImage());
    EXPECT_TRUE(System::Click(button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiOverlay, TransparentButBlockingGroupStillBlocks) {
    // Zero alpha takes the group out of the draw list but not out of hit testing, which goes by
    // the blocking flag.
    group.SetAlpha(0.0f);
    EXPECT_FALSE(System::Click(button));
}

TEST_F(UiOverlay, NonBlockingInnerGroupPassesThroughItsSubtreeOnly) {
    // The outer group blocks; an inner group around the shade does not.
    Rectangle& inner = CreateElement("Inner", screen);
    inner.Stretch();
    inner.Object().AddComponent<CanvasGroup>().SetBlocksTouches(false);
    // The shade keeps its local placement, and as inner fills the screen it still covers the
    // button. Only the inner group's flag can therefore let the click through.
    shade.GetTransform().SetParent(&inner.GetTransform(), false);
    EXPECT_TRUE(System::Click(button));

    // A blocking image beside the inner group, under the same outer group, still blocks.
    Panel("Frame", screen, glm::vec2(0.0f), glm::vec2(400.0f));
    EXPECT_FALSE(System::Click(button));
}

TEST_F(UiOverlay, OuterNonBlockingGroupOverridesInnerBlockingOne) {
    // One non-blocking group anywhere above an element is enough to let presses through; a group
    // nearer to it cannot turn blocking back on.
    group.SetBlocksTouches(false);
    shade.Object().AddComponent<CanvasGroup>();  // blocks by itself, but the outer one wins
    EXPECT_TRUE(System::Click(button));
}

TEST_F(UiOverlay, DisabledGroupComponentHasNoEffect) {
    group.SetBlocksTouches(false);
    // A disabled group's flags no longer count, so the shade blocks again as if it had no group.
    group.SetEnabled(false);
    EXPECT_FALSE(System::Click(button));
}

TEST_F(UiOverlay, InactiveOverlayIsNotHit) {
    screen.Object().SetActive(false);
    EXPECT_TRUE(System::Click(button));
}

TEST_F(UiOverlay, ImageThatCatchesNoTouchesIsTransparentToPresses) {
    shade.SetCatchesTouches(false);
    EXPECT_TRUE(System::Click(button));
}

TEST_F(UiFixture, LaterSiblingAndDeeperChildLieOnTop) {
    Image& back = Panel("Back", canvas, glm::vec2(0.0f), glm::vec2(400.0f));
    Image& front = Panel("Front", canvas, glm::vec2(0.0f), glm::vec2(200.0f));
    Image& child = Panel("Child", back, glm::vec2(150.0f, 0.0f), glm::vec2(50.0f));
    EXPECT_EQ(System::HitTest(Pixel({0, 0})), &front);
    // Back reaches x 200, front 100, and the child covers 125..175, so 180 belongs to back alone.
    EXPECT_EQ(System::HitTest(Pixel({180, 0})), &back);  // outside front
    EXPECT_EQ(System::HitTest(Pixel({150, 0})), &child);
    EXPECT_EQ(System::HitTest(Pixel({600, 0})), nullptr);
}

TEST_F(UiFixture, HigherSortOrderCanvasIsOnTop) {
    Canvas& top = CreateCanvas(world, "Popup", 5);
    Canvas& low = CreateCanvas(world, "Background", -1);
    Image& onTop = Panel("A", top, glm::vec2(0.0f), glm::vec2(100.0f));
    Panel("B", canvas, glm::vec2(0.0f), glm::vec2(100.0f));
    Panel("C", low, glm::vec2(0.0f), glm::vec2(100.0f));
    EXPECT_EQ(System::HitTest(Pixel({0, 0})), &onTop);
    top.Object().SetActive(false);
    EXPECT_EQ(System::HitTest(Pixel({0, 0}))->Object().Name(), "B");
}

TEST_F(UiFixture, LabelOnAButtonLeavesThePressToTheButton) {
    Button& button = MakeButton("Buy", canvas, glm::vec2(0.0f));
    auto& caption = Create<Label>("Caption", button);
    caption.Rect()->Stretch();
    caption.SetText("Buy");
    EXPECT_TRUE(System::Click(button));
}

TEST_F(UiFixture, PressGoesUpToTheNearestHandler) {
    // The icon has no handler of its own: the tap belongs to the cell's button.
    Button& cell = MakeButton("Cell", canvas, glm::vec2(0.0f));
    Panel("Icon", cell, glm::vec2(0.0f), glm::vec2(80.0f));
    int clicks = 0;
    cell.Clicked().Add([&] { ++clicks; });
    System::PressAt(Pixel({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, ScaledElementIsHitWhereItIsDrawn) {
    Button& button = MakeButton("Grow", canvas, glm::vec2(0.0f), glm::vec2(100.0f));
    int clicks = 0;
    button.Clicked().Add([&] { ++clicks; });
    System::PressAt(Pixel({90, 0}));
    EXPECT_EQ(clicks, 0);
    button.GetTransform().SetLocalScale(glm::vec3(2.0f));
    // The reach grows from 50 to 100 units, so x 90 now hits. No layout pass runs in between: the
    // new scale has to count by the time the press comes.
    System::PressAt(Pixel({90, 0}));
    EXPECT_EQ(clicks, 1);
    button.GetTransform().SetLocalScale(glm::vec3(0.0f));  // popped away
    System::PressAt(Pixel({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, TheCanvasIsAlways1080AcrossAndGrowsOnlyOnLongerPhones) {
    struct Case {
        int w, h;
        glm::vec2 size;
        float scale;
    };
    // Upright, the scale is the smaller of w / 1080 and h / 1920, and the canvas height is h /
    // scale. For 720x1600 that is 0.6667 and 2400; 900x960 is limited by its height to 0.5 and
    // gets side bands. Landscape divides the height by 1600 instead: 720 / 1600 = 0.45. A square
    // counts as upright.
    for (const Case& c :
         {Case{540, 960, {1080, 1920}, 0.5f}, Case{720, 1600, {1080, 2400}, 0.6667f},
          Case{1080, 2400, {1080, 2400}, 1.0f}, Case{1080, 1920, {1080, 1920}, 1.0f},
          Case{900, 960, {1080, 1920}, 0.5f},
          // Landscape: a shorter column, so text is as large as upright.
          Case{1280, 720, {1080, 1600}, 0.45f}, Case{960, 960, {1080, 1920}, 0.5f}}) {
        Display::SetSize(c.w, c.h);
        EXPECT_EQ(Canvas::Size(), c.size) << c.w << "x" << c.h;
        EXPECT_NEAR(Canvas::ScaleFactor(), c.scale, 1e-3) << c.w << "x" << c.h;
    }
}

TEST_F(UiFixture, OnALongPhoneWhatIsAnchoredToTheBottomSitsAtTheBottom) {
    Display::SetSize(720, 1600);
    Image& bottom = Panel("Bottom", canvas, glm::vec2(0.0f), glm::vec2(100.0f));
    // Place uses the anchor as the pivot too, so it is the lower edge that sits 50 units up, at
    // 1600 - 33.3 = 1566.7 px; screen y grows downwards.
    bottom.Rect()->Place(glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 50.0f), glm::vec2(300.0f, 100.0f));
    System::UpdateLayout();  // the frame's layout: the canvas takes the display's shape
    const Bounds b = bottom.Rect()->ScreenBounds();
    EXPECT_NEAR(b.max.y, 1600.0f - 50.0f * 2.0f / 3.0f, 0.01f);
    EXPECT_EQ(Canvas::ScreenArea().min, glm::vec2(0.0f));
    EXPECT_EQ(Canvas::ScreenArea().max, glm::vec2(720.0f, 1600.0f));
    EXPECT_EQ(System::HitTest(glm::vec2(360.0f, 1590.0f - 50.0f)), &bottom);
}

TEST_F(UiFixture, AFittedFrameKeepsItsDesignHeightScalingDownWholeOnAShortCanvas) {
    struct Case {
        int w, h;
        bool stretches;
        glm::vec2 size;
        float scale;
    };
    // The scale is canvas height / 1920, at most 1. 1280x720 gives a 1600-high canvas, so 0.8333,
    // and a stretching frame widens to 1080 / 0.8333 = 1296 to fill the canvas once scaled. On a
    // long canvas only a stretching frame grows taller.
    for (const Case& c :
         {Case{540, 960, false, {1080, 1920}, 1.0f}, Case{720, 1600, false, {1080, 1920}, 1.0f},
          Case{720, 1600, true, {1080, 2400}, 1.0f}, Case{1280, 720, true, {1296, 1920}, 0.8333f},
          Case{1280, 720, false, {1080, 1920}, 0.8333f}}) {
        Display::SetSize(c.w, c.h);
        System::UpdateLayout();
        Rectangle& frame = CreateElement("Frame", canvas);
        auto& fit = frame.Object().AddComponent<HeightFit>(1080.0f, 1920.0f, c.stretches);
        Image& button = Panel("Button", frame, glm::vec2(0.0f), glm::vec2(200.0f));
        button.Rect()->Place({0.5f, 0.0f}, {0.0f, 0.0f}, {200.0f, 100.0f});
        fit.Fit();
        System::UpdateLayout();
        EXPECT_EQ(frame.Size(), c.size) << c.w << "x" << c.h;
        EXPECT_NEAR(frame.GetTransform().LocalScale().x, c.scale, 1e-3f) << c.w << "x" << c.h;
        // Whole and on the screen: the bottom button lies inside it and takes a tap there.
        const Bounds b = button.Rect()->ScreenBounds();
        EXPECT_GE(b.min.y, 0.0f) << c.w << "x" << c.h;
        EXPECT_LE(b.max.y, static_cast<float>(c.h) + 0.5f) << c.w << "x" << c.h;
        EXPECT_EQ(System::HitTest(b.Center()), &button) << c.w << "x" << c.h;
        // A stretching frame's left side is the canvas's: what is laid out against it does not
        // slide towards the middle on a short canvas.
        Image& corner = Panel("Corner", frame, glm::vec2(0.0f), glm::vec2(100.0f));
        corner.Rect()->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {100.0f, 100.0f});
        System::UpdateLayout();
        // Without stretching, the frame scaled by 0.8333 is only 900 units wide and does not reach
        // the canvas's side.
        if (c.stretches) {
            EXPECT_NEAR(corner.Rect()->ScreenBounds().min.x, Canvas::ScreenArea().min.x, 0.5f)
                << c.w << "x" << c.h;
        }
        // All rounds share one canvas, so this frame is switched off before the next one is built
        // and tested.
        frame.Object().SetActive(false);
    }
}

TEST_F(UiFixture, LetterboxedDisplayMapsPixelsToTheCanvas) {
    // A squat portrait window: the canvas keeps 9:16 in the middle, 230 px bands at the sides.
    Display::SetSize(960, 960);
    EXPECT_FLOAT_EQ(Canvas::ScaleFactor(), 0.5f);
    const Bounds area = Canvas::ScreenArea();
    // The canvas takes 1080 * 0.5 = 540 px of the width, which leaves (960 - 540) / 2 = 210 px on
    // either side.
    EXPECT_EQ(area.min, glm::vec2(210.0f, 0.0f));
    EXPECT_EQ(area.max, glm::vec2(750.0f, 960.0f));
    Image& corner = Panel("Corner", canvas, glm::vec2(0.0f), glm::vec2(100.0f));
    corner.Rect()->Place(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f), glm::vec2(100.0f));
    const Bounds b = corner.Rect()->ScreenBounds();
    EXPECT_EQ(b.min, glm::vec2(210.0f, 0.0f));
    EXPECT_EQ(b.max, glm::vec2(260.0f, 50.0f));
    EXPECT_EQ(System::HitTest(glm::vec2(220.0f, 10.0f)), &corner);
    EXPECT_EQ(System::HitTest(glm::vec2(200.0f, 10.0f)), nullptr);
}

}  // namespace
