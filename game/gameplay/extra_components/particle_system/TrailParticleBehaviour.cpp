/*
 * Clears the effect's trails when it is disabled, skipping references that are empty.
 */
#include "game/gameplay/extra_components/particle_system/TrailParticleBehaviour.h"

namespace Korvex {

void TrailParticleBehaviour::OnParticleDisabled() {
    for (const auto& trail : trails) {
        if (trail) {
            trail->Clear();
        }
    }
}

}  // namespace Korvex
