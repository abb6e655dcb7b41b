#include "game/template/tutorial/TutorialPointer.h"

#include <gtest/gtest.h>

#include "ProcessTest.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/System.h"

namespace {

using Engine::Ui::Bounds;
using Engine::Ui::Rectangle;

bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Inside(const Bounds& inner, const Bounds& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// One step's pointer over a whole-screen canvas: a control, a title that the step names, the
// hand (150 units, its fingertip the pivot) and the text box.
struct Pointer : ProcessTest {
    Pointer() {
        root.Stretch();
        hand.SetPivot({0.3f, 0.92f});
        hand.SetSize({150.0f, 150.0f});
        text.SetSize({940.0f, 230.0f});
        pointer.hand = &hand;
        pointer.text = &text;
        pointer.find = [this] { return &control; };
        pointer.avoid = {[this] { return &title; }};
    }
    // Lays the screen out with the control and the title where they are put, as a frame does.
    void Follow() {
        Engine::Ui::System::UpdateLayout();
        pointer.SetEnabled(false);
        pointer.SetEnabled(true);
        Engine::Ui::System::UpdateLayout();
    }
    Bounds Screen() { return root.CanvasBounds(); }

    Engine::World world;
    Engine::Ui::Canvas& canvas = Engine::Ui::CreateCanvas(world, "Canvas");
    Rectangle& root = Engine::Ui::CreateElement("Step", canvas);
    Rectangle& control = Engine::Ui::CreateElement("Control", canvas);
    Rectangle& title = Engine::Ui::CreateElement("Title", canvas);
    Rectangle& hand = Engine::Ui::CreateElement("Hand", root);
    Rectangle& text = Engine::Ui::CreateElement("Text", root);
    TutorialPointer& pointer = root.Object().AddComponent<TutorialPointer>();
};

TEST_F(Pointer, TheTextLeavesTheControlTheHandAndTheTitleInSightAndTheHandStaysOnScreen) {
    struct Case {
        const char* what;
        glm::vec2 anchor, control, size;  // the control's place and size
        float titleY;                     // the title's height from the top
    };
    const Case cases[] = {
        // A button at the very bottom: the hand would hang below the screen.
        {"tap button", {0.5f, 0.0f}, {0.0f, 10.0f}, {300.0f, 300.0f}, -240.0f},
        // A card in the middle under the screen's title: above it there is no room.
        {"card", {0.5f, 0.5f}, {-330.0f, 0.0f}, {300.0f, 640.0f}, -400.0f},
        // A button at the top right corner.
        {"corner", {1.0f, 1.0f}, {-10.0f, -10.0f}, {120.0f, 120.0f}, -300.0f},
    };
    for (const glm::ivec2 display : {glm::ivec2(540, 960), glm::ivec2(720, 1600)}) {
        Engine::Ui::Display::SetSize(display.x, display.y);
        for (const Case& c : cases) {
            control.Place(c.anchor, c.control, c.size);
            title.Place({0.5f, 1.0f}, {0.0f, c.titleY}, {900.0f, 130.0f});
            Follow();
            const Bounds handBounds = hand.CanvasBounds();
            const Bounds textBounds = text.CanvasBounds();
            EXPECT_TRUE(Inside(handBounds, Screen())) << c.what << " " << display.y;
            EXPECT_TRUE(Inside(textBounds, Screen())) << c.what << " " << display.y;
            EXPECT_FALSE(Overlap(textBounds, control.CanvasBounds())) << c.what << " " << display.y;
            EXPECT_FALSE(Overlap(textBounds, title.CanvasBounds())) << c.what << " " << display.y;
            EXPECT_FALSE(Overlap(textBounds, handBounds)) << c.what << " " << display.y;
            // The fingertip is still on the control.
            const glm::vec2 tip = handBounds.min + glm::vec2(0.3f, 0.92f) * handBounds.Size();
            EXPECT_TRUE(control.CanvasBounds().Contains(tip)) << c.what << " " << display.y;
        }
    }
}

}  // namespace
