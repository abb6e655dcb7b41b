/*
 * Assembles the tapping side of the play screen under one canvas group and joins it to a clicker
 * component. The order of creation matters, as later elements are drawn over earlier ones: the hit
 * edge comes first, then the bar, the meter and the auto-clicker, then the ring with the tap
 * button over it, and the rising texts last. A tap reaches two listeners, the clicker and the
 * ring's pulse, both through references that are tested before use. The hit feedback also looks up
 * the camera and the player in the world, so these have to exist already.
 */
#include "game/scene/GameScreenWidgets.h"

#include <cmath>

#include "engine/core/StableMath.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/core/ClickerController.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/data/GameContent.h"
#include "game/gameplay/ui/BaseHitFeedback.h"
#include "game/gameplay/ui/TapRingPulse.h"
#include "game/gameplay/ui/UIAnimationAutoClicker.h"
#include "game/gameplay/ui/UIComboSlider.h"
#include "game/gameplay/ui/UIFloatingTextController.h"
#include "game/scene/FloatingTextTemplates.h"
#include "game/scene/HudBuilder.h"
#include "game/scene/SceneNames.h"
#include "game/scene/ScreensBuilder.h"
#include "game/scene/UiParts.h"

namespace Lanehold {

namespace {

using Engine::Ui::Image;
using Engine::Ui::Label;

constexpr float kPi = 3.14159265f;
constexpr glm::vec4 kExperienceColor{0.36f, 0.62f, 0.95f, 1.0f};
constexpr glm::vec4 kBadgeColor{0.95f, 0.77f, 0.26f, 1.0f};

// The bar across the width under the top band, the level in a badge at its left end; both end
// above where the zombies come in.
void BuildExperienceBar(Engine::Component& screen, Korvex::ClickerController& clicker) {
    Engine::Ui::Slider& bar = UiParts::AddBar("Experience Bar", screen, {0.5f, 1.0f},
                                              {40.0f, -(HudBuilder::kBandBottom + 10.0f)},
                                              {860.0f, 50.0f}, kExperienceColor);
    // The helpers write the parts they make straight into the clicker's fields, which is why the
    // clicker is created before the widgets.
    clicker._experienceSlider = &bar;
    Label& text = UiParts::AddLabel("Experience", bar, "0 / 720", 34, {0.5f, 0.5f}, {0.0f, 0.0f},
                                    {840.0f, 50.0f});
    text.SetBold(true);
    clicker._experienceText = &text;

    auto& badge = Engine::Ui::Create<Image>("Level Badge", screen);
    badge.SetColor(kBadgeColor);
    // The badge is only a picture, so it must not take a touch from what lies beneath it.
    badge.SetCatchesTouches(false);
    // The bar is centred at 40 and 860 wide, so it runs from -390 to 470. The badge is centred at
    // -430 and 92 wide, so it ends at -384 and covers the first 6 units of the bar. Move the two
    // together.
    badge.Rect()->Place({0.5f, 1.0f}, {-430.0f, -(HudBuilder::kBandBottom - 6.0f)}, {92.0f, 92.0f});
    Label& level =
        UiParts::AddLabel("Level", badge, "1", 48, {0.5f, 0.5f}, {0.0f, 0.0f}, {86.0f, 86.0f});
    level.SetBold(true);
    level.SetColor(UiParts::kButtonTextColor);
    clicker._levelText = &level;
}

// On the right edge: the multiplier over a fill that runs to the next tier, both in the tier's
// colour.
Korvex::UIComboSlider& BuildComboMeter(Engine::Component& screen) {
    auto& frame = Engine::Ui::Create<Image>("Combo Meter", screen);
    frame.SetColor(UiParts::kPanelColor);
    frame.SetCatchesTouches(false);
    frame.Rect()->Place({1.0f, 0.0f}, {-30.0f, 700.0f}, {220.0f, 150.0f});
    Label& text =
        UiParts::AddLabel("Combo", frame, "x1", 72, {0.5f, 1.0f}, {0.0f, -8.0f}, {200.0f, 90.0f});
    text.SetBold(true);
    Engine::Ui::Slider& fill = UiParts::AddBar("Combo Fill", frame, {0.5f, 0.0f}, {0.0f, 18.0f},
                                               {190.0f, 28.0f}, glm::vec4(1.0f));
    auto& meter = frame.Object().AddComponent<Korvex::UIComboSlider>();
    meter.comboSlider = &fill;
    meter.txtCombo = &text;
    // The label is passed twice, as the text of the meter and as an entry of this list; the fill
    // is passed only as the slider.
    meter.images.emplace_back(&text);
    return meter;
}

// A hammer and a clicker that beat once a second at speed 1.
Korvex::UIAnimationAutoClicker& BuildAutoClicker(Engine::Component& screen) {
    // The holder spans 160 to 360 across, and the 300 wide tap button reaches 150 from the centre,
    // which leaves a gap of 10 beside it. Its offset from the bottom is 30 + 240 = 270.
    Engine::Ui::Rectangle& holder = Engine::Ui::CreateElement("Auto Clicker", screen);
    holder.Place({0.5f, 0.0f}, {260.0f, GameScreenWidgets::kTapButtonBottom + 240.0f},
                 {200.0f, 110.0f});
    auto& group = holder.Object().AddComponent<Engine::Ui::CanvasGroup>();
    group.SetBlocksTouches(false);
    // Makes one icon with an animator on the icon itself, so that a clip scales that icon and not
    // the holder with both.
    const auto icon = [&](const char* name, float x, glm::vec4 color) -> Engine::Animator& {
        auto& image = Engine::Ui::Create<Image>(name, holder);
        image.SetColor(color);
        image.SetCatchesTouches(false);
        image.Rect()->Place({0.5f, 0.5f}, {x, 0.0f}, {80.0f, 80.0f});
        return image.Object().AddComponent<Engine::Animator>();
    };
    Engine::Animator& hammer = icon("Hammer", -50.0f, {0.72f, 0.56f, 0.38f, 1.0f});
    hammer.AddClip(
        Korvex::UIAnimationAutoClicker::kClip, 1.0f,
        [](Engine::Transform& t, float s) {
            // The sine is cut off below zero, so the hammer moves in the first half of the second
            // and rests in the second half. At s = 0.25 strike is 1 and the icon is 1.1 wide and
            // 0.7 high.
            const float strike = std::max(0.0f, Engine::StableMath::Sin(2.0f * kPi * s));
            t.SetLocalScale({1.0f + 0.1f * strike, 1.0f - 0.3f * strike, 1.0f});
        },
        true);
    Engine::Animator& clicker = icon("Clicker", 50.0f, UiParts::kButtonColor);
    clicker.AddClip(
        Korvex::UIAnimationAutoClicker::kClip, 1.0f,
        [](Engine::Transform& t, float s) {
            // The same wave a quarter of a second later: the press starts at 0.25, when the hammer
            // is at its fullest, peaks at 0.5 with a scale of 0.8 and is over at 0.75. Both curves
            // are zero at 0 and at 1, so the beat repeats without a jump.
            const float press =
                std::max(0.0f, Engine::StableMath::Sin(2.0f * kPi * s - kPi * 0.5f));
            t.SetLocalScale(glm::vec3(1.0f - 0.2f * press));
        },
        true);
    auto& animation = holder.Object().AddComponent<Korvex::UIAnimationAutoClicker>();
    animation._canvasGroup = &group;
    animation._animatorHamer = &hammer;
    animation._animatorClicker = &clicker;
    return animation;
}

// The red edge of a hit on the base, under the HUD; the camera and the base's bar are the
// level's, built before the screens.
void BuildBaseHitFeedback(Engine::Ui::CanvasGroup& gameScreen) {
    auto& edge = Engine::Ui::Create<Image>("Hit Edge", gameScreen);
    edge.Rect()->Stretch();
    edge.SetSprite("fx/edge_glow.png");
    // Starts with zero alpha, and switched off below, so the edge is not seen until something
    // brings it up.
    edge.SetColor({0.92f, 0.1f, 0.08f, 0.0f});
    edge.SetCatchesTouches(false);
    edge.Object().SetActive(false);
    // The feedback sits on an element of its own, which stays active while the edge image is
    // switched off.
    auto& holder = Engine::Ui::CreateElement("Base Hit Feedback", gameScreen);
    auto& feedback = holder.Object().AddComponent<Korvex::BaseHitFeedback>();
    feedback.edgeFlash = &edge;
    Engine::World& world = gameScreen.Object().GetWorld();
    // Found by the name the scene gives its camera object, so a rename has to be made in both
    // places.
    feedback.cameraObject = world.FindObject("Main Camera");
    // If the player or its controller is not found, the health bar is left unset and the rest of
    // the feedback is still built. The bar is read at this moment, so the controller must have it
    // by now.
    if (Engine::SceneObject* player = world.FindObject("[PLAYER]")) {
        if (auto* controller = player->GetComponent<Korvex::PlayerController>()) {
            feedback.healthBar = controller->healthBar;
        }
    }
}

}  // namespace

void GameScreenWidgets::Build(Engine::Ui::CanvasGroup& gameScreen) {
    BuildBaseHitFeedback(gameScreen);
    auto& clickerObject = Engine::Ui::CreateElement("Clicker", gameScreen).Object();
    auto& clicker = clickerObject.AddComponent<Korvex::ClickerController>();

    BuildExperienceBar(gameScreen, clicker);
    clicker.uiComboSlider = &BuildComboMeter(gameScreen);
    clicker.uIAnimationAutoClicker = &BuildAutoClicker(gameScreen);

    // The tap button: a large amber circle at the bottom centre, pressed from its middle, with
    // a ring spreading out of it at every tap (drawn under it).
    const glm::vec2 size(kTapButtonSize);
    // 30 + 300 * 0.5 puts the common centre of the ring and the button 180 above the bottom edge.
    const glm::vec2 centre(0.0f, kTapButtonBottom + kTapButtonSize * 0.5f);
    auto& ring = Engine::Ui::Create<Image>("Tap Ring", gameScreen);
    ring.SetSprite("ui/ring.png");
    ring.SetColor({1.0f, 0.85f, 0.55f, 0.0f});
    ring.SetCatchesTouches(false);
    ring.Rect()->Place({0.5f, 0.0f}, centre, size);
    // The offset given to Place is a centre, so the pivot has to be the middle too. With the pivot
    // on the bottom edge the circle would sit 150 too high.
    ring.Rect()->SetPivot({0.5f, 0.5f});

    // The handler keeps a reference it can test, so a tap that comes after the clicker is gone
    // does nothing.
    const Engine::Ref<Korvex::ClickerController> target(&clicker);
    Engine::Ui::Button& tap = UiParts::AddButton(
        SceneNames::kTapButton, gameScreen, "TAP", {0.5f, 0.0f}, centre,
        [target] {
            if (target) {
                target->OnClick();
            }
        },
        size);
    // Has to match the ring's pivot, because both are placed at the same centre.
    tap.Object().GetComponent<Engine::Ui::Rectangle>()->SetPivot({0.5f, 0.5f});
    // Relies on AddButton putting an Image on the button's own object. The caption is treated as
    // optional and is skipped when there is none.
    Image& face = *tap.Object().GetComponent<Image>();
    face.SetSprite("ui/tap_button.png");
    // A white tint shows the sprite in its own colours.
    face.SetColor(glm::vec4(1.0f));
    if (Label* caption = tap.Object().GetComponentInChildren<Label>()) {
        caption->SetFontSize(84.0f);
        // On the face, above its lip.
        caption->Rect()->Place({0.5f, 0.5f}, {0.0f, 8.0f}, size - glm::vec2(20.0f, 10.0f));
    }
    auto& pulse = tap.Object().AddComponent<Korvex::TapRingPulse>();
    pulse.ring = &ring;
    const Engine::Ref<Korvex::TapRingPulse> pulseRef(&pulse);
    // Added beside the handler given to AddButton, so one tap both counts and sends out the ring.
    tap.Clicked().Add([pulseRef] {
        if (pulseRef) {
            pulseRef->Pulse();
        }
    });
    tap.Object().AddComponent<Engine::Ui::KeyShortcut>(ScreensBuilder::kTapKey);
    clicker._buttonHandle = tap.Object().GetComponent<Engine::Ui::Rectangle>();

    // The gains rise from the button, over everything else of the screen.
    auto& texts =
        Engine::Ui::Create<Korvex::UIFloatingTextController>("UI Floating Texts", gameScreen);
    texts.Object().GetComponent<Engine::Ui::Rectangle>()->Stretch();
    // The controller exists already, but its creation hook waits for the end of the screens'
    // build, so the template and the pool size are in place when it runs.
    FloatingTextTemplates::Author(texts, Korvex::GameContent::Current().floatingTextsDatabase);
}

}  // namespace Lanehold
