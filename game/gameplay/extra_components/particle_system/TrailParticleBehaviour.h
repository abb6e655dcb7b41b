#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/media/TrailRenderer.h"
#include "game/gameplay/extra_components/particle_system/ParticleBehaviour.h"

namespace Korvex {

// An effect with trails: its streaks are wiped when it goes back to its pool, so a reused copy
// does not draw a line from where it last was.
class TrailParticleBehaviour : public ParticleBehaviour {
  public:
    std::vector<Engine::Ref<Engine::TrailRenderer>> trails;

    void OnParticleActivated() override {}
    void OnParticleDisabled() override;
};

}  // namespace Korvex
