#include "game/scene/SettingsScreen.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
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
constexpr float kRowLeft = 70.0f;

// One half of a switch: a pill in its state's colour with the knob at its end and a caption;
// pressing it sets the other value.
UIToggle& AddHalf(Engine::Component& parent, bool on, Engine::Ref<UIToggleSwitch> owner) {
    auto& back = Engine::Ui::Create<Image>(on ? "On" : "Off", parent);
    back.SetColor(on ? UiParts::kButtonColor : kOffColor);
    back.Rect()->Stretch();
    auto& knob = Engine::Ui::Create<Image>("Knob", back);
    knob.SetColor(kKnobColor);
    knob.SetCatchesTouches(false);
    const float knobX = (kSwitchSize.x - kSwitchSize.y) * 0.5f;
    knob.Rect()->Place({0.5f, 0.5f}, {on ? knobX : -knobX, 0.0f}, {86.0f, 86.0f});
    Label& caption = UiParts::AddLabel("Caption", back, on ? "ON" : "OFF", 40, {0.5f, 0.5f},
                                       {on ? -50.0f : 50.0f, 0.0f}, {120.0f, 90.0f});
    caption.SetBold(true);
    caption.SetAlignment(Engine::Ui::Align::Center);
    caption.SetColor(on ? UiParts::kButtonTextColor : UiParts::kWhite);
    auto& button = back.Object().AddComponent<Engine::Ui::Button>();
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
    auto& panel = Engine::Ui::Create<Image>("Panel", screen);
    panel.SetColor(UiParts::kPanelColor);
    panel.Rect()->Place({0.5f, 0.5f}, {0.0f, 50.0f}, {900.0f, 960.0f});

    auto& setting = screen.Object().AddComponent<UISetting>();
    setting._toggleSwitchSound = &AddSwitchRow(panel, "Sound", "Sound", 350.0f);
    setting._toggleSwitchMusic = &AddSwitchRow(panel, "Music", "Music", 200.0f);
    setting._toggleSwitchHaptic = &AddSwitchRow(panel, "Haptics", "Vibration", 50.0f);

    Label& header = UiParts::AddLabel("Pulse", panel, "Light pulse", 48, {0.5f, 0.5f},
                                      {0.0f, -70.0f}, {760.0f, 80.0f});
    header.SetBold(true);
    header.SetAlignment(Engine::Ui::Align::Center);
    setting._inputAmplitude = &AddNumberRow(panel, "Strength", "Strength (1-255)", -170.0f);
    setting._inputDuration = &AddNumberRow(panel, "Length", "Length (ms)", -280.0f);
    Engine::Ref<UISetting> target(&setting);
    UiParts::AddButton("Apply Button", panel, "Apply", {0.5f, 0.5f}, {0.0f, -395.0f},
                       [target] {
                           if (target) {
                               target->SaveVibration();
                           }
                       },
                       {360.0f, 110.0f});
}

}  // namespace Lanehold
