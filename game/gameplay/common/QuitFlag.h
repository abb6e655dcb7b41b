#pragma once
#include "engine/core/World.h"

namespace Korvex {

// Whether a single-instance base that saw the application quit should still refuse to hand out
// its instance. The flag outlives a world that quit; a newer world that runs clears it.
inline bool StillQuitting(bool& applicationIsQuitting) {
    if (applicationIsQuitting) {
        Engine::World* world = Engine::World::CurrentOrNull();
        if (!world || world->IsQuitting()) {
            return true;
        }
        applicationIsQuitting = false;
    }
    return false;
}

}  // namespace Korvex
