#pragma once
#include <memory>
#include <string>

#include "engine/core/ObjectTemplate.h"
#include "game/gameplay/extra_components/pool_manager/Pool.h"

namespace Korvex {

class ParticleCase;

// One registered effect: a name, the template holding its particle system, and the pool of its
// copies (made when it is initialised, empty until the first play, growing on demand).
class Particle {
  public:
    std::string particleName;
    Engine::ObjectTemplate particleTemplate;
    // The template's root carries a ParticleBehaviour to tell of plays and returns.
    bool specialBehaviour = false;
    std::shared_ptr<Pool> particlePool;
    bool isInitialised = false;

    Particle() = default;
    Particle(std::string name, Engine::ObjectTemplate objectTemplate, bool special = false)
        : particleName(std::move(name)),
          particleTemplate(std::move(objectTemplate)),
          specialBehaviour(special) {}

    // Makes the pool, once.
    void Initialise();
    // Plays the effect: a copy from the pool, its system started. None when no copy could be
    // had. The case stays valid until the effect goes back to its pool.
    ParticleCase* Activate();
};

}  // namespace Korvex
