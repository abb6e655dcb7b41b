#pragma once
#include "engine/core/ObjectTemplate.h"
#include "game/gameplay/extra_components/particle_system/ParticlesController.h"
#include "game/gameplay/extra_components/particle_system/ParticlesDatabase.h"

namespace Lanehold {

// The object templates of the authored effects (content/particles.json).
class ParticleTemplates {
  public:
    // An effect named after its particle: the first system on the root, the others on
    // children, its trails on children too with the behaviour that wipes them.
    static Engine::ObjectTemplate Effect(const Korvex::ParticleData& data);
    // A flat ring on the ground with an unlit material, coloured through its renderer's block.
    static Engine::ObjectTemplate Ring(const Korvex::RingEffectData& data);

    // Gives the controller its authored effects and ring, ready for Initialise().
    static void Author(Korvex::ParticlesController& controller,
                       const Korvex::ParticlesDatabase& database);
};

}  // namespace Lanehold
