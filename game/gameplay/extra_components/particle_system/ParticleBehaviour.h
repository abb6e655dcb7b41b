#pragma once
#include "engine/core/Component.h"

namespace Korvex {

// Extra work an effect does when it is played and when it goes back to its pool; a particle
// marked with a special behaviour carries one on its template's root.
class ParticleBehaviour : public Engine::Component {
  public:
    virtual void OnParticleActivated() {}
    virtual void OnParticleDisabled() {}
};

}  // namespace Korvex
