#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace UISystems {

class UIToggle;

// Shows one of its toggles at a time.
class UIToggleGroup : public Engine::Component {
  public:
    UIToggle* Current() const { return current.Get(); }

    // Hides the shown toggle, then shows `toggle`.
    void ChangeTab(UIToggle* toggle);
    // Hides `toggle`; the group then shows none if it was the shown one.
    void HideTab(UIToggle* toggle);

  private:
    Engine::Ref<UIToggle> current;
};

}  // namespace UISystems
