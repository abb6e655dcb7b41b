#pragma once
#include <memory>

#include "game/gameplay/extra_components/initialiser/InitModule.h"
#include "game/gameplay/extra_components/initialiser/PrefsSettings.h"

namespace Korvex {

// Loads the typed settings store from the stored preferences at start-up.
class PrefsInitModule : public InitModule {
  public:
    PrefsInitModule() { moduleName = "Prefs"; }
    std::shared_ptr<PrefsSettings> prefsSettings;

    void CreateComponent(Initialiser& initialiser) const override;
};

}  // namespace Korvex
