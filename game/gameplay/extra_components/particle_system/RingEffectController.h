#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/ObjectTemplate.h"
#include "engine/media/Gradient.h"
#include "game/gameplay/extra_components/particle_system/RingEffectCase.h"
#include "game/gameplay/extra_components/pool_manager/Pool.h"
#include "game/gameplay/extra_components/tween/Ease.h"

namespace Korvex {

// Grows coloured rings on the ground (a shock wave, a pick-up): pooled copies of a ring template
// animated by the tween runner.
class RingEffectController {
  public:
    bool isActive = false;
    // An object with a mesh renderer drawing the ring.
    Engine::ObjectTemplate ringEffectTemplate;
    Engine::Gradient defaultGradient;
    std::shared_ptr<Pool> ringEffectPool;

    // Makes the pool of rings (one copy, growing) when the rings are on.
    void Initialise();

    // A ring at `position` growing from nothing to `targetSize` over `time` seconds along
    // `easing`, coloured along `gradient`. None when the rings are off.
    std::shared_ptr<RingEffectCase> SpawnEffect(glm::vec3 position,
                                                const Engine::Gradient& gradient, float targetSize,
                                                float time, DGTween::Ease::Type easing);
    std::shared_ptr<RingEffectCase> SpawnEffect(glm::vec3 position, float targetSize, float time,
                                                DGTween::Ease::Type easing);
    // As above with a gradient the caller shares: no copy is made, so a warm game spawns rings
    // without touching the heap.
    std::shared_ptr<RingEffectCase> SpawnEffect(glm::vec3 position,
                                                std::shared_ptr<const Engine::Gradient> gradient,
                                                float targetSize, float time,
                                                DGTween::Ease::Type easing);

  private:
    // defaultGradient as it was at Initialise, shared by the rings that use it.
    std::shared_ptr<const Engine::Gradient> sharedDefaultGradient;
};

}  // namespace Korvex
