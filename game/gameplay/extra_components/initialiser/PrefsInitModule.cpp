/*
 * Start-up step that fills the settings store from the stored preferences; without a store it does
 * nothing.
 */
#include "game/gameplay/extra_components/initialiser/PrefsInitModule.h"

namespace Korvex {

void PrefsInitModule::CreateComponent(Initialiser& /*initialiser*/) const {
    if (prefsSettings) {
        prefsSettings->Load();
    }
}

}  // namespace Korvex
