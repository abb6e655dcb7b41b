#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rectangle.h"

// Keeps a tutorial step on the control it teaches: the hole, the hand and the text follow the
// control wherever it is now (a page that slid, a popup that opened). The control is looked up
// by what `find` knows of it (its name on its screen), so a screen rebuilt around it is still
// found. When there is no such control, the step's clickable area takes the touch instead, so
// the player can always close the step.
class TutorialPointer : public Engine::Component {
  public:
    using Finder = std::function<Engine::Ui::Rectangle*()>;

    Finder find;
    // What the text must leave in sight besides the control (the title it explains, the card
    // the control is on); none when a finder gives nothing.
    std::vector<Finder> avoid;
    // Grows the hole a little around the control.
    float padding = 12.0f;
    Engine::Ref<Engine::Ui::Rectangle> unmask;
    Engine::Ref<Engine::Ui::Rectangle> hand;
    Engine::Ref<Engine::Ui::Rectangle> text;
    Engine::Ref<Engine::Ui::Button> clickableArea;

    // The control pointed at now, if it is shown.
    Engine::Ui::Rectangle* Target() const;
    // True when the control is one a press acts on (a button).
    bool TargetIsControl() const;

  protected:
    void OnEnabled() override { Follow(); }
    void OnFrame() override { Follow(); }

  private:
    void Follow();
    static void PlaceAt(Engine::Ui::Rectangle& rect, glm::vec2 centre, glm::vec2 size);
    // The text's height (its centre) nearest the control that covers neither the control, the
    // hand nor what is to be avoided, and stays on the screen.
    float TextHeight(const Engine::Ui::Bounds& screen, const Engine::Ui::Bounds& control,
                     const Engine::Ui::Bounds& handBounds) const;

    Engine::Ref<Engine::Ui::Rectangle> target_;
};
