#pragma once
#include "engine/core/ObjectTemplate.h"
#include "game/gameplay/extra_components/floating_text/FloatingTextController.h"
#include "game/gameplay/extra_components/floating_text/FloatingTextsDatabase.h"
#include "game/gameplay/ui/UIFloatingTextController.h"

namespace Lanehold {

// The object templates of the authored floating text styles (content/floating_texts.json).
class FloatingTextTemplates {
  public:
    // A world-space canvas with the style's label and behaviour on its root.
    static Engine::ObjectTemplate Style(const Korvex::FloatingTextStyleData& data);
    // The interface's rising text: an element with a label.
    static Engine::ObjectTemplate UiText(const Korvex::UIFloatingTextData& data);

    // Gives the controllers their authored styles, ready for Inititalise() (the world texts)
    // or for their creation (the interface texts: call while the scene build is open).
    static void Author(Korvex::FloatingTextController& controller,
                       const Korvex::FloatingTextsDatabase& database);
    static void Author(Korvex::UIFloatingTextController& controller,
                       const Korvex::FloatingTextsDatabase& database);
};

}  // namespace Lanehold
