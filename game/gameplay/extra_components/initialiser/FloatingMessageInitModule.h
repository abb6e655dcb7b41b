#pragma once
#include <memory>

#include "engine/core/ObjectTemplate.h"
#include "game/gameplay/extra_components/initialiser/InitModule.h"

namespace Korvex {

// Puts the system message panel on the system canvas.
class FloatingMessageInitModule : public InitModule {
  public:
    FloatingMessageInitModule() { moduleName = "Floating Message"; }
    // The panel: a canvas group with a label, and a FloatingMessage.
    std::shared_ptr<const Engine::ObjectTemplate> canvas;

    // A copy of the template under the system canvas with unit scale, no offset and no turn,
    // its message panel initialised.
    void CreateComponent(Initialiser& initialiser) const override;
};

}  // namespace Korvex
