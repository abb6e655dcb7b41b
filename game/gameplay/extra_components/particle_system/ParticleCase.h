#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/media/ParticleSystem.h"
#include "game/gameplay/extra_components/particle_system/ParticleBehaviour.h"

namespace Korvex {

class Particle;

// One playing effect, from its play until the check routine sees it finished (or it is forced
// off) and returns it to its pool. Each setter returns the case so that calls chain:
//   ParticlesController::PlayParticle(HIT)->SetPosition(p)->SetScale(glm::vec3(2));
// The case is recycled once its effect is back in the pool: use it right away, do not keep it.
class ParticleCase {
  public:
    Engine::Ref<Engine::ParticleSystem> particleSystem;
    // Game-clock second after which the effect is stopped; -1 for none.
    float disableTime = -1;
    bool forceDisable = false;
    Particle* particle = nullptr;
    Engine::Ref<ParticleBehaviour> particleBehaviour;

    // Takes a copy from the particle's pool, activates it and plays its system. False (and the
    // copy back in its pool) when there is no copy or it holds no particle system.
    bool Start(Particle& played);

    ParticleCase* SetPosition(glm::vec3 position);
    ParticleCase* SetScale(glm::vec3 scale);
    ParticleCase* SetRotation(glm::quat rotation);
    // Stops the effect `duration` game seconds from now.
    ParticleCase* SetDuration(float duration);
    // Makes the effect follow `followTarget`, at `localPosition` under it.
    ParticleCase* SetTarget(Engine::Transform& followTarget, glm::vec3 localPosition);
    // Detaches the effect and stops it now; with StopEmitting its particles finish first.
    void ForceDisable(
        Engine::ParticleStopBehavior stopBehavior = Engine::ParticleStopBehavior::StopEmitting);

    bool IsForceDisabledRequired() const;
    // Its system still exists.
    bool HasSystem() const;
    // Detaches, stops and deactivates the copy (back to its pool).
    void OnDisable();
    void Reset();

  private:
    // The pooled copy itself (the system may sit on a child of it).
    Engine::Ref<Engine::SceneObject> effectObject;
};

}  // namespace Korvex
