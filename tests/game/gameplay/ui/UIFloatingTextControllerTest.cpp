/*
 * Checks the controller's fixed stock of ten floating texts and the one-second flight of a text.
 * The fixture builds a canvas with a button and a controller holding a text template, then tests
 * call ShowText and step the loop by frames. A shown text becomes a child of the button and leaves
 * the available count; once its flight ends it is inactive and counts as available again.
 */
#include "game/gameplay/ui/UIFloatingTextController.h"

#include <gtest/gtest.h>
#include "ProcessTest.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameMain.h"

#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/runtime/MainLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/GameRuntime.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/Tween.h"

namespace Korvex {
namespace {

using Engine::SceneObject;
namespace Ui = Engine::Ui;

struct UIFloatingTextFixture : ProcessTest {
    UIFloatingTextFixture() {
        DGTween::Tween::Init(300, 30, 10, false);
        Ui::Canvas& canvas = Ui::CreateCanvas(world, "Canvas");
        button = &Ui::CreateElement("Tap Button", canvas.GetTransform());
        button->GetTransform().SetLocalPosition({0, -600, 0});

        // The template is assigned before EndBuild so the controller has it when it makes its
        // texts; the first test finds all ten before a single frame has run.
        world.BeginBuild();
        SceneObject& holder = Ui::CreateElement("Floating Texts", canvas.GetTransform()).Object();
        controller = &holder.AddComponent<UIFloatingTextController>();
        controller->floatingTextTemplate =
            Engine::ObjectTemplate("Gain Text", [](SceneObject& root) {
                root.AddComponent<Ui::Rectangle>().SetSize({200, 80});
                root.AddComponent<Ui::Label>();
            });
        world.EndBuild();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            loop.RunFrame();
        }
    }
    // Counts active children only, because ShowText puts a text under the target it is given and a
    // finished text is switched off.
    int ShowingCount() const {
        int n = 0;
        for (Engine::Transform* child : button->GetTransform().Children()) {
            n += child->Object().ActiveSelf() ? 1 : 0;
        }
        return n;
    }

    // Must stay declared before world, loop and physics, which are references taken from it during
    // member initialisation.
    Lanehold::GameRuntime run{Lanehold::GameRunSettings::Bare()};
    Engine::World& world = run.GetWorld();
    Engine::MainLoop& loop = run.Loop();
    Engine::PhysicsWorld& physics = run.Physics();
    Ui::Rectangle* button = nullptr;
    UIFloatingTextController* controller = nullptr;
};

TEST_F(UIFloatingTextFixture, ElevenTapsWithinASecondShowTenTextsAndTheEleventhNothing) {
    EXPECT_EQ(UIFloatingTextController::Instance(), controller);
    EXPECT_EQ(controller->AvailableCount(), 10);
    EXPECT_EQ(controller->GetTransform().ChildCount(), 10u) << "made at creation, inactive";
    // At 60 frames a second the taps fall on frames 0, 5, ... 50 and the check on frame 55, so no
    // text has finished and the eleventh tap finds none left.
    for (int tap = 0; tap < 11; ++tap) {
        controller->ShowText("+1", button->GetTransform().Position(), &button->GetTransform());
        Frames(5);
    }
    EXPECT_EQ(ShowingCount(), 10);
    EXPECT_EQ(controller->AvailableCount(), 0);

    Frames(7);  // the first text ends 1 s after its tap, the second not yet
    // 62 frames have passed since the first tap (1.03 s) but 57 since the second (0.95 s), so
    // exactly one text is back.
    EXPECT_EQ(controller->AvailableCount(), 1);
    controller->ShowText("+2", button->GetTransform().Position(), &button->GetTransform());
    EXPECT_EQ(controller->AvailableCount(), 0);
}

TEST_F(UIFloatingTextFixture, TextRisesFromAboveTheTargetAndFadesOnRealTime) {
    Engine::Clock::SetTimeScale(0);  // the gain shows even while the game clock stands still
    const glm::vec3 target = button->GetTransform().Position() + glm::vec3(30, 0, 0);
    controller->ShowText("+12", target, &button->GetTransform());
    ASSERT_EQ(button->GetTransform().ChildCount(), 1u);
    SceneObject& text = button->GetTransform().Child(0)->Object();
    auto* label = text.GetComponent<Ui::Label>();
    EXPECT_EQ(label->Text(), "+12");
    EXPECT_EQ(label->Alpha(), 1.0f);
    EXPECT_NEAR(text.GetTransform().Position().y, target.y + 50, 1e-3);
    EXPECT_NEAR(text.GetTransform().Position().x, target.x, 1e-3);

    Frames(30);
    EXPECT_NEAR(label->Alpha(), 0.5f, 0.03f);
    // The text climbs from 50 to 100 above the target. Out-quad at half time has covered 0.75 of
    // that, 37.5 units, where a linear rise would have covered 25.
    EXPECT_GT(text.GetTransform().Position().y, target.y + 50 + 25) << "out-quad: past halfway";
    Frames(31);
    EXPECT_FALSE(text.ActiveSelf());
    EXPECT_NEAR(text.GetTransform().Position().y, target.y + 100, 1e-2);
    EXPECT_EQ(controller->AvailableCount(), 10);
    // The time scale is static, so it is put back for the tests that run afterwards.
    Engine::Clock::SetTimeScale(1);
}

}  // namespace
}  // namespace Korvex
