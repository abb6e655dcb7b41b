/*
 * Stores a bool, shows the matching half and reports the value, even when it is unchanged or that
 * half is absent.
 */
#include "game/template/ui_toggle/UIToggleSwitch.h"

#include "game/template/ui_toggle/UIToggle.h"

namespace UISystems {

void UIToggleSwitch::SetValue(bool newValue) {
    value = newValue;
    UpdateToggle();
}

void UIToggleSwitch::UpdateToggle() {
    UIToggle* half = value ? ToggleOn.Get() : ToggleOff.Get();
    if (half) {
        half->Show();
    }
    OnChangeValue.Invoke(value);
}

}  // namespace UISystems
