/*
 * Builds the settings screen in code: a panel with three on/off rows, a strength slider with a
 * word at each end, and two number fields that stay inactive. The helpers create the objects and
 * return the component that matters, and Fill stores its address in the UISetting on the screen's
 * object, which is how that controller reaches the widgets. A press on a switch does not pass
 * through Fill: each half calls SetValue on its own UIToggleSwitch.
 */
#include "game/scene/SettingsScreen.h"

#include <string>
#include <tuple>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/scene/UiKit.h"
#include "game/scene/UiParts.h"
#include "game/template/core/UISetting.h"
#include "game/template/ui_toggle/UIToggle.h"
#include "game/template/ui_toggle/UIToggleGroup.h"
#include "game/template/ui_toggle/UIToggleSwitch.h"

namespace Lanehold {

namespace {

using Engine::Ui::Image;
using Engine::Ui::Label;
using UISystems::UIToggle;
using UISystems::UIToggleSwitch;

constexpr glm::vec4 kOffColor{0.29f, 0.333f, 0.408f, 1.0f};  // slate, lighter than the panel
constexpr glm::vec4 kKnobColor{0.96f, 0.95f, 0.92f, 1.0f};
constexpr glm::vec4 kFieldColor{0.07f, 0.09f, 0.13f, 1.0f};
constexpr glm::vec4 kHintColor{1.0f, 1.0f, 1.0f, 0.4f};
constexpr glm::vec2 kSwitchSize{240.0f, 110.0f};
constexpr glm::vec2 kFieldSize{240.0f, 90.0f};
// Inset of a row from both panel edges: labels use it from the left, switches and fields use it
// negated from the right.
constexpr float kRowLeft = 70.0f;

// The look of every piece here: the generated rounded shape, tinted.
void Rounded(Image& image, glm::vec4 color) {
    image.SetSprite("ui/rounded.png");
    // Sliced drawing keeps the corners from stretching with the rectangle, so one sprite serves
    // both the 240 by 110 pill and the 86 by 86 knob.
    image.SetSliced(glm::vec4(30.0f), 0.8f);
    image.SetColor(color);
}

// One half of a switch: a pill in its state's colour with the knob at its end and a caption;
// pressing it sets the other value.
UIToggle& AddHalf(Engine::Component& parent, bool on, Engine::Ref<UIToggleSwitch> owner) {
    auto& back = Engine::Ui::Create<Image>(on ? "On" : "Off", parent);
    Rounded(back, on ? UiParts::kButtonColor : kOffColor);
    back.Rect()->Stretch();
    auto& knob = Engine::Ui::Create<Image>("Knob", back);
    Rounded(knob, kKnobColor);
    // Lets a press on the knob go through to the button on the pill behind it.
    knob.SetCatchesTouches(false);
    // (240 - 110) / 2 = 65, to the right for On and to the left for Off. The 86 wide knob then
    // stops 12 short of the pill's end, the same margin it has above and below.
    const float knobX = (kSwitchSize.x - kSwitchSize.y) * 0.5f;
    knob.Rect()->Place({0.5f, 0.5f}, {on ? knobX : -knobX, 0.0f}, {86.0f, 86.0f});
    // The caption takes the side the knob leaves free: for On it spans -110 to 10, and the knob
    // begins at 22.
    Label& caption = UiParts::AddLabel("Caption", back, on ? "ON" : "OFF", 40, {0.5f, 0.5f},
                                       {on ? -50.0f : 50.0f, 0.0f}, {120.0f, 90.0f});
    caption.SetBold(true);
    caption.SetAlignment(Engine::Ui::Align::Center);
    caption.SetColor(on ? UiParts::kButtonTextColor : UiParts::kWhite);
    auto& button = back.Object().AddComponent<Engine::Ui::Button>();
    // Pressing the On half asks for off, and the other way round. The handler keeps a Ref and
    // tests it at each press, so a press after the switch is gone does nothing.
    button.Clicked().Add([owner, on] {
        if (owner) {
            owner->SetValue(!on);
        }
    });
    return back.Object().AddComponent<UIToggle>();
}

// A row: the setting's name on the left, its switch on the right.
UIToggleSwitch& AddSwitchRow(Engine::Component& panel, const char* name, const std::string& text,
                             float y) {
    Label& label =
        UiParts::AddLabel(name, panel, text, 60, {0.0f, 0.5f}, {kRowLeft, y}, {420.0f, 100.0f});
    label.SetAlignment(Engine::Ui::Align::Left);
    Engine::Ui::Rectangle& root = Engine::Ui::CreateElement(std::string(name) + " Switch", panel);
    root.Place({1.0f, 0.5f}, {-kRowLeft, y}, kSwitchSize);
    auto& group = root.Object().AddComponent<UISystems::UIToggleGroup>();
    // The switch has to exist before its halves, as their click handlers take a Ref to it.
    auto& toggleSwitch = root.Object().AddComponent<UIToggleSwitch>();
    UIToggle& on = AddHalf(root, true, &toggleSwitch);
    UIToggle& off = AddHalf(root, false, &toggleSwitch);
    on.group = &group;
    off.group = &group;
    toggleSwitch.ToggleOn = &on;
    toggleSwitch.ToggleOff = &off;
    return toggleSwitch;
}

// A whole-number field with its name on the left.
Engine::Ui::InputField& AddNumberRow(Engine::Component& panel, const char* name,
                                     const std::string& text, float y) {
    Label& label =
        UiParts::AddLabel(name, panel, text, 48, {0.0f, 0.5f}, {kRowLeft, y}, {480.0f, 90.0f});
    label.SetAlignment(Engine::Ui::Align::Left);
    auto& box = Engine::Ui::Create<Image>(std::string(name) + " Field", panel);
    box.SetColor(kFieldColor);
    box.Rect()->Place({1.0f, 0.5f}, {-kRowLeft, y}, kFieldSize);
    auto& field = box.Object().AddComponent<Engine::Ui::InputField>();
    field.SetContent(Engine::Ui::InputContent::Integer);
    field.SetCharacterLimit(5);
    Label& shown = UiParts::AddLabel("Text", box, "", 48, {0.5f, 0.5f}, {0.0f, 0.0f},
                                     kFieldSize - glm::vec2(30.0f, 10.0f));
    shown.SetAlignment(Engine::Ui::Align::Center);
    Label& hint = UiParts::AddLabel("Placeholder", box, "0", 48, {0.5f, 0.5f}, {0.0f, 0.0f},
                                    kFieldSize - glm::vec2(30.0f, 10.0f));
    hint.SetAlignment(Engine::Ui::Align::Center);
    hint.SetColor(kHintColor);
    field.SetTextLabel(&shown);
    field.SetPlaceholder(&hint);
    return field;
}

}  // namespace

void SettingsScreen::Fill(Engine::Ui::CanvasGroup& screen, UISystems::UIManager& /*manager*/) {
    Image& panel = UiParts::AddPanel("Panel", UiKit::Column(screen), {0.5f, 0.5f}, {0.0f, 90.0f},
                                     {900.0f, 880.0f});

    auto& setting = screen.Object().AddComponent<UISetting>();
    setting._toggleSwitchSound = &AddSwitchRow(panel, "Sound", "Sound", 340.0f);
    setting._toggleSwitchMusic = &AddSwitchRow(panel, "Music", "Music", 190.0f);
    setting._toggleSwitchHaptic = &AddSwitchRow(panel, "Haptics", "Vibration", 40.0f);

    // The pulse's strength in words and a slider; its length keeps its value.
    Label& header = UiParts::AddLabel("Strength", panel, "Vibration strength", 52, {0.0f, 0.5f},
                                      {kRowLeft, -110.0f}, {760.0f, 80.0f});
    header.SetAlignment(Engine::Ui::Align::Left);
    Engine::Ui::Slider& strength =
        UiParts::AddBar("Strength Slider", panel, {0.5f, 0.5f}, {0.0f, -220.0f}, {760.0f, 56.0f},
                        UiParts::kButtonColor);
    // The bar becomes a control here: it accepts input, and its background catches the touches.
    // This relies on AddBar putting an Image on the slider's own object.
    strength.SetInteractable(true);
    strength.Object().GetComponent<Image>()->SetCatchesTouches(true);
    setting._sliderStrength = &strength;
    for (const auto& [word, x, align] : {std::tuple{"Light", -380.0f, Engine::Ui::Align::Left},
                                         std::tuple{"Strong", 380.0f, Engine::Ui::Align::Right}}) {
        // Puts each word flush with an end of the 760 wide slider: Light is centred at -380 + 150
        // = -230 and is 300 wide, so it starts at -380; Strong mirrors it and ends at 380.
        Label& end = UiParts::AddLabel(
            word, panel, word, 40, {0.5f, 0.5f},
            {x + (align == Engine::Ui::Align::Left ? 150.0f : -150.0f), -300.0f}, {300.0f, 60.0f});
        end.SetAlignment(align);
        end.SetColor({0.70f, 0.75f, 0.84f, 1.0f});
    }
    // The fields the slider writes: kept, out of sight.
    setting._inputAmplitude = &AddNumberRow(panel, "Amplitude", "", -400.0f);
    setting._inputDuration = &AddNumberRow(panel, "Duration", "", -400.0f);
    // Hiding a field's object takes its text and hint along. The row's name label is a separate
    // child of the panel and stays active, but its text is empty, so nothing shows; the two rows
    // can therefore share one position.
    setting._inputAmplitude->Object().SetActive(false);
    setting._inputDuration->Object().SetActive(false);
}

}  // namespace Lanehold
