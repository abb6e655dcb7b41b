/*
 * Gives an effect its pool and hands its plays to the controller. Activate makes sure of the pool
 * first, because a case starts by taking a copy from it.
 */
#include "game/gameplay/extra_components/particle_system/Particle.h"

#include "game/gameplay/extra_components/particle_system/ParticlesController.h"
#include "game/gameplay/extra_components/pool_manager/PoolSettings.h"

namespace Korvex {

void Particle::Initialise() {
    if (isInitialised) {
        return;
    }
    particlePool =
        std::make_shared<Pool>(PoolSettings(particleTemplate.Name(), particleTemplate, 0, true));
    isInitialised = true;
}

ParticleCase* Particle::Activate() {
    Initialise();
    return ParticlesController::ActivateParticle(*this);
}

}  // namespace Korvex
