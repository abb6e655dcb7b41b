/*
 * Spawns the authored templates under the initialiser's transform, in list order. A bad entry
 * costs only itself: the log names its index, counted from 0 (the third entry reads as 2), and the
 * loop goes on.
 */
#include "game/gameplay/extra_components/initialiser/TemplatesInitModule.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/gameplay/extra_components/initialiser/Initialiser.h"

namespace Korvex {

void TemplatesInitModule::CreateComponent(Initialiser& initialiser) const {
    for (size_t i = 0; i < templates.size(); ++i) {
        const auto& objectTemplate = templates[i];
        if (!objectTemplate || !objectTemplate->Valid()) {
            Engine::Log::Error("[Initialiser] " + moduleName + " module: entry " +
                               std::to_string(i) + " is empty");
            continue;
        }
        initialiser.Object().GetWorld().Instantiate(*objectTemplate, &initialiser.GetTransform());
    }
}

}  // namespace Korvex
