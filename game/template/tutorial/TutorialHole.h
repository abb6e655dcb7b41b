#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Bounds.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rectangle.h"

// The dark part of a tutorial overlay: four shades around the hole's rectangle (its scale
// included), laid out after every frame so they follow the hole as it closes in. The hole
// itself is open: a touch there reaches the control under it, a touch on a shade is held.
class TutorialHole : public Engine::Component {
  public:
    Engine::Ref<Engine::Ui::Rectangle> hole;
    // Top, bottom, left, right.
    std::array<Engine::Ref<Engine::Ui::Image>, 4> shades;

    // Where the hole lies now, in the overlay's canvas units.
    Engine::Ui::Bounds HoleBounds() const;

  protected:
    void OnEnabled() override { Fit(); }
    void OnAfterFrame() override { Fit(); }

  private:
    void Fit();
};
