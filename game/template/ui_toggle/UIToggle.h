#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace UISystems {

class UIToggleEffect;
class UIToggleGroup;

// One of a group's toggles (a tab, one half of a switch): at most one of the group shows.
class UIToggle : public Engine::Component {
  public:
    Engine::Ref<UIToggleGroup> group;
    Engine::Ref<UIToggleEffect> effect;

    // Makes this the group's shown toggle / hides it.
    void Show();
    void Hide();
    // Whether its object is active; setting it goes through the effect when there is one.
    bool Visible() const;
    void SetVisible(bool visible);

  protected:
    // The first active toggle of a group shows; one that finds another shown hides itself.
    void OnCreate() override;
};

}  // namespace UISystems
