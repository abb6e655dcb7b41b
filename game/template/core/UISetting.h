#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "game/template/ui_toggle/UIToggleSwitch.h"

// The settings screen: the sound, music and haptics switches (stored at once when changed) and
// the two fields of the light pulse's strength and length, applied until the game is closed.
class UISetting : public Engine::Component {
  public:
    Engine::Ref<UISystems::UIToggleSwitch> _toggleSwitchHaptic;
    Engine::Ref<UISystems::UIToggleSwitch> _toggleSwitchSound;
    Engine::Ref<UISystems::UIToggleSwitch> _toggleSwitchMusic;
    Engine::Ref<Engine::Ui::InputField> _inputAmplitude;
    Engine::Ref<Engine::Ui::InputField> _inputDuration;

    void UpdateSound(bool on);
    void UpdateMusic(bool on);
    void UpdateVibration(bool on);
    // The screen opened: the pulse settings into the fields.
    void OpenSetting();
    void ShowVibration();
    // Reads both fields as whole numbers, brings them within the pulse's ranges and applies
    // both; when either field does not hold a whole number, neither is applied (false).
    bool SaveVibration();

  protected:
    void OnCreate() override;
    // Reads the stored switches (this starts the music when it is on), shows them, and only
    // then listens to the switches, so showing the stored values stores nothing.
    void OnFirstActive() override;
};
