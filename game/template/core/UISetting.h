#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "game/template/ui_toggle/UIToggleSwitch.h"

// The settings screen: the sound, music and haptics switches (stored at once when changed) and
// the two fields of the light pulse's strength and length, applied until the game is closed.
// The player sets the strength with a slider, which writes the strength field and applies it;
// the fields themselves stay out of sight.
class UISetting : public Engine::Component {
  public:
    Engine::Ref<UISystems::UIToggleSwitch> _toggleSwitchHaptic;
    Engine::Ref<UISystems::UIToggleSwitch> _toggleSwitchSound;
    Engine::Ref<UISystems::UIToggleSwitch> _toggleSwitchMusic;
    Engine::Ref<Engine::Ui::InputField> _inputAmplitude;
    Engine::Ref<Engine::Ui::InputField> _inputDuration;
    // "Vibration strength": from the lightest pulse (0) to the strongest (1).
    Engine::Ref<Engine::Ui::Slider> _sliderStrength;

    void UpdateSound(bool on);
    void UpdateMusic(bool on);
    void UpdateVibration(bool on);
    // The screen opened: the pulse settings into the fields.
    void OpenSetting();
    void ShowVibration();
    // Reads both fields as whole numbers, brings them within the pulse's ranges and applies
    // both; when either field does not hold a whole number, neither is applied (false).
    bool SaveVibration();
    // The slider moved: the strength it stands for is applied.
    void UpdateStrength(float value);

  protected:
    void OnCreate() override;
    // Reads the stored switches (this starts the music when it is on), shows them, and only
    // then listens to the switches, so showing the stored values stores nothing.
    void OnFirstActive() override;
};
