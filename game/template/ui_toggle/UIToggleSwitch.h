#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace UISystems {

class UIToggle;

// An on/off switch of two toggles in one group: the "on" half shows while the value is true,
// the "off" half while it is false. Each half's button sets the other value.
class UIToggleSwitch : public Engine::Component {
  public:
    Engine::Ref<UIToggle> ToggleOn;
    Engine::Ref<UIToggle> ToggleOff;
    Engine::Event<bool> OnChangeValue;
    bool value = true;

    // Stores the value, shows its half and raises OnChangeValue.
    void SetValue(bool newValue);
    void UpdateToggle();
};

}  // namespace UISystems
