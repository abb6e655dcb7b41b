/*
 * Presses the tap button the way a player would and checks the ring and the gain label that
 * answer. A press goes through the interface system at the button's screen centre, then frames run
 * while the test reads the ring's colour and scale and the label's place on the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/System.h"
#include "game/gameplay/ui/TapRingPulse.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace {

// A first launch in its level: the tap button as the player presses it.
struct TapButton : GameSceneFixture {
    TapButton() { Seconds(0.5); }
    Engine::SceneObject& Button() { return *world.FindObject("Tap Button"); }
    void Press() {
        // The layout must be current before the centre is worked out, or the press could land
        // where the button used to be.
        Engine::Ui::System::UpdateLayout();
        const auto* rect = Button().GetComponent<Engine::Ui::Rectangle>();
        Engine::Ui::System::PressAt(Engine::Ui::System::ScreenCenter(*rect));
        loop.RunFrame();
    }
    // The gains on show: the labels under the button that read "+...".
    std::vector<Engine::Ui::Label*> Gains() {
        std::vector<Engine::Ui::Label*> labels, gains;
        Button().GetComponentsInChildren(labels);
        for (Engine::Ui::Label* label : labels) {
            // Hidden labels are left out, including those under an inactive parent, so a gain that
            // has finished does not count.
            if (label->Text().starts_with("+") && label->Object().ActiveInHierarchy()) {
                gains.push_back(label);
            }
        }
        return gains;
    }
};

TEST_F(TapButton, APressSpreadsARingAndTheGainRisesAboveTheButtonInsideTheScreen) {
    auto& pulse = *Button().GetComponent<Korvex::TapRingPulse>();
    ASSERT_TRUE(pulse.ring);
    EXPECT_EQ(pulse.ring->Color().a, 0.0f) << "no ring at rest";
    Press();
    Seconds(0.1);
    EXPECT_TRUE(pulse.Running());
    EXPECT_GT(pulse.ring->Color().a, 0.2f);
    EXPECT_GT(pulse.ring->Object().GetTransform().LocalScale().x, 1.1f);

    const auto gains = Gains();
    // Without this the loop below could pass with no label to look at.
    ASSERT_FALSE(gains.empty());
    Engine::Ui::System::UpdateLayout();
    const Engine::Ui::Bounds button =
        Button().GetComponent<Engine::Ui::Rectangle>()->ScreenBounds();
    for (int frame = 0; frame < 60; ++frame) {
        // Gathers the labels afresh every frame, since a gain may end during the 60 frames and an
        // earlier list would still hold it.
        for (Engine::Ui::Label* gain : Gains()) {
            // The gain moves as frames run, so its bounds are stale until the layout is updated
            // again.
            Engine::Ui::System::UpdateLayout();
            const Engine::Ui::Bounds text = gain->Rect()->ScreenBounds();
            // Screen pixels, y down: the gain's middle stays above the button's top edge and
            // inside the picture.
            EXPECT_LT(text.Center().y, button.min.y) << "over the button's word";
            EXPECT_GT(text.min.y, 0.0f);
        }
        loop.RunFrame();
    }
    Seconds(0.5);
    EXPECT_FALSE(pulse.Running());
    // The ring must end fully transparent, just as it was before the press.
    EXPECT_EQ(pulse.ring->Color().a, 0.0f);
}

}  // namespace
