/*
 * Ties the settings screen's controls to the sound, music and vibration managers and to the
 * LightImpact haptic pattern. On first activation the managers load their state, the switches show
 * it, and only then do the handlers attach. The pulse has no copy here: ShowVibration fills the
 * fields and slider from the pattern, while SaveVibration parses the fields' text, applies it and
 * shows the result. A slider move takes the same path through the strength field's text.
 */
#include "game/template/core/UISetting.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/CharConv.h"
#include "engine/core/Log.h"
#include "engine/media/Haptics.h"
#include "game/template/core/Audio_Manager.h"
#include "game/template/core/UIManager.h"
#include "game/template/core/Vibration_Manager.h"

namespace {

// A whole number, with an optional sign and spaces around it. Text that is not one, or one
// beyond int, gives none: typed text never throws.
std::optional<int> ParseWhole(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [p, ec] = Engine::FromChars(text.data(), end, value);
    // Parsing must reach the end of the text: "12a" stops at the 'a' and gives none, while " +12 "
    // has been trimmed to "12" and gives 12.
    if (text.empty() || ec != std::errc() || p != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

void UISetting::OnCreate() {
    UISystems::UIManager::onSettingsSet.Assign(this, &UISetting::OpenSetting);
}

void UISetting::OnFirstActive() {
    Audio_Manager* audio = Audio_Manager::instance;
    Vibration_Manager* vibration = Vibration_Manager::instance;
    // Loading comes before the table below, which copies the managers' flags once.
    if (audio) {
        audio->GetData();
    }
    if (vibration) {
        vibration->GetData();
    }
    // Every switch shows its stored value first; the handlers (bound to this screen's life)
    // come after, so showing stores nothing.
    const struct {
        // The managers keep mute flags, so sound and music are inverted here; without a manager
        // the switch shows on.
        UISystems::UIToggleSwitch* toggle;
        bool on;
        void (UISetting::*update)(bool);
    } switches[] = {
        {_toggleSwitchSound.Get(), audio ? !audio->soundMute : true, &UISetting::UpdateSound},
        {_toggleSwitchMusic.Get(), audio ? !audio->musicMute : true, &UISetting::UpdateMusic},
        {_toggleSwitchHaptic.Get(), vibration ? vibration->IsVibration : true,
         &UISetting::UpdateVibration},
    };
    for (const auto& s : switches) {
        if (s.toggle) {
            s.toggle->SetValue(s.on);
        }
    }
    for (const auto& s : switches) {
        if (s.toggle) {
            s.toggle->OnChangeValue.Add(this, s.update);
        }
    }
    ShowVibration();
    if (_sliderStrength) {
        _sliderStrength->ValueChanged().Add(this, &UISetting::UpdateStrength);
    }
}

void UISetting::UpdateStrength(float value) {
    if (!_inputAmplitude) {
        return;
    }
    // Maps 0..1 onto 1..255, never 0: 0 gives 1, 0.5 gives 1 + 127 = 128, and 1 gives 255.
    const int amplitude = 1 + static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 254.0f));
    _inputAmplitude->SetTextWithoutNotify(std::to_string(amplitude));
    // Reads the strength back from the text just written, so the field must be set first.
    SaveVibration();
}

void UISetting::UpdateSound(bool on) {
    if (Audio_Manager::instance) {
        Audio_Manager::instance->SwitchStateSound(!on);
    }
}

void UISetting::UpdateMusic(bool on) {
    if (Audio_Manager::instance) {
        Audio_Manager::instance->SwitchStateMusic(!on);
    }
}

void UISetting::UpdateVibration(bool on) {
    if (Vibration_Manager::instance) {
        Vibration_Manager::instance->SetVibration(on);
    }
}

void UISetting::OpenSetting() {
    ShowVibration();
}

void UISetting::ShowVibration() {
    const Engine::HapticPattern light = Engine::Haptics::Pattern(Engine::HapticType::LightImpact);
    if (_inputAmplitude) {
        _inputAmplitude->SetTextWithoutNotify(std::to_string(light.amplitude));
    }
    if (_inputDuration) {
        _inputDuration->SetTextWithoutNotify(std::to_string(light.durationMs));
    }
    if (_sliderStrength) {
        // The inverse of UpdateStrength: amplitude 128 gives 127 / 254 = 0.5. Setting it without
        // notifying keeps this from calling UpdateStrength, which would save and come back here.
        _sliderStrength->SetValueWithoutNotify(static_cast<float>(light.amplitude - 1) / 254.0f);
    }
}

bool UISetting::SaveVibration() {
    const std::optional<int> amplitude =
        _inputAmplitude ? ParseWhole(_inputAmplitude->Text()) : std::nullopt;
    const std::optional<int> duration =
        _inputDuration ? ParseWhole(_inputDuration->Text()) : std::nullopt;
    // A field that is not set counts as unreadable too.
    if (!amplitude || !duration) {
        Engine::Log::Warning(
            "[Settings] The pulse's strength and length must be whole numbers; "
            "nothing was changed");
        return false;
    }
    // ParseWhole lets zero and negative numbers through, so the ranges are enforced here.
    const Engine::HapticPattern pattern = Engine::HapticPattern{*amplitude, *duration}.Clamped();
    Engine::Haptics::SetPattern(Engine::HapticType::LightImpact, pattern);
    // The fields show what was applied.
    ShowVibration();
    return true;
}
