/*
 * Runs the start-up modules one by one, the core list first, so that later modules can build on
 * earlier ones.
 */
#include "game/gameplay/extra_components/initialiser/ProjectInitSettings.h"

namespace Korvex {

void ProjectInitSettings::Initialise(Initialiser& initialiser) const {
    for (const auto* list : {&coreModules, &initModules}) {
        for (const auto& module : *list) {
            if (module) {
                module->CreateComponent(initialiser);
            }
        }
    }
}

}  // namespace Korvex
