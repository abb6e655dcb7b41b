#pragma once
#include "engine/core/Component.h"

namespace UISystems {

// How a toggle shows and hides itself; by default its object is activated and deactivated.
// Derived effects animate instead.
class UIToggleEffect : public Engine::Component {
  public:
    virtual void Visable();
    virtual void Disable();
};

}  // namespace UISystems
