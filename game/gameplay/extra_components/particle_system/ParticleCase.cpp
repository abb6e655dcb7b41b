/*
 * Runs one play of an effect on a copy borrowed from the effect's pool. Start takes the copy and
 * plays it, the setters then move, time or attach it, and OnDisable gives it back by deactivating
 * it. Later steps that touch the copy ask HasSystem first, because it can be destroyed while it
 * plays. Reset forgets the copy without returning it, so OnDisable has to come before it.
 */
#include "game/gameplay/extra_components/particle_system/ParticleCase.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/extra_components/particle_system/Particle.h"

namespace Korvex {

bool ParticleCase::Start(Particle& played) {
    // Cases are reused: a disableTime left from an earlier play would stop this one too early.
    Reset();
    particle = &played;
    if (!played.particlePool) {
        return false;
    }
    Engine::SceneObject* copy = played.particlePool->GetPooledObject(true);
    if (!copy) {
        return false;
    }
    Engine::ParticleSystem* system = copy->GetComponentInChildren<Engine::ParticleSystem>(true);
    if (!system) {
        Engine::Log::Error("[Particles System]: Particle " + played.particleName +
                           " has no particle system!");
        // Deactivating the copy is what returns it to the pool.
        copy->SetActive(false);
        return false;
    }
    // Stored only once both are found, so after a failed start HasSystem is false.
    effectObject = copy;
    particleSystem = system;
    system->Play(true);
    if (played.specialBehaviour) {
        particleBehaviour = copy->GetComponent<ParticleBehaviour>();
        if (particleBehaviour) {
            particleBehaviour->OnParticleActivated();
        }
    }
    return true;
}

void ParticleCase::Reset() {
    particleSystem.Reset();
    effectObject.Reset();
    disableTime = -1;
    forceDisable = false;
    particle = nullptr;
    particleBehaviour.Reset();
}

bool ParticleCase::HasSystem() const {
    // Both objects are asked, since the system may sit on a child that is destroyed while the root
    // lives on.
    return particleSystem && effectObject && !effectObject->IsDestroyed() &&
           !particleSystem->Object().IsDestroyed();
}

ParticleCase* ParticleCase::SetPosition(glm::vec3 position) {
    if (HasSystem()) {
        effectObject->GetTransform().SetPosition(position);
    }
    return this;
}

ParticleCase* ParticleCase::SetScale(glm::vec3 scale) {
    if (HasSystem()) {
        effectObject->GetTransform().SetLocalScale(scale);
    }
    return this;
}

ParticleCase* ParticleCase::SetRotation(glm::quat rotation) {
    if (HasSystem()) {
        effectObject->GetTransform().SetLocalRotation(rotation);
    }
    return this;
}

ParticleCase* ParticleCase::SetDuration(float duration) {
    // At clock 12 a duration of 3 gives 15; a second call replaces the first.
    disableTime = Engine::Clock::Time() + duration;
    return this;
}

ParticleCase* ParticleCase::SetTarget(Engine::Transform& followTarget, glm::vec3 localPosition) {
    if (HasSystem()) {
        Engine::Transform& t = effectObject->GetTransform();
        t.SetParent(&followTarget);
        // Set after the parent, because the position is measured from it.
        t.SetLocalPosition(localPosition);
    }
    return this;
}

void ParticleCase::ForceDisable(Engine::ParticleStopBehavior stopBehavior) {
    forceDisable = true;
    if (HasSystem()) {
        // Particles still fading out no longer follow the target, and the copy no longer depends
        // on the target's life.
        effectObject->GetTransform().SetParent(nullptr);
        particleSystem->Stop(stopBehavior, true);
    }
}

bool ParticleCase::IsForceDisabledRequired() const {
    // Without the -1 test, any clock time would count as past the limit. The comparison is strict:
    // at exactly disableTime the effect still runs.
    return forceDisable || (disableTime != -1 && Engine::Clock::Time() > disableTime);
}

void ParticleCase::OnDisable() {
    if (HasSystem()) {
        Engine::SceneObject& copy = *effectObject;
        // A pooled copy must not stay under a target, or it would be destroyed along with it.
        copy.GetTransform().SetParent(nullptr);
        particleSystem->Stop(Engine::ParticleStopBehavior::StopEmitting, true);
        copy.SetActive(false);
    }
    // Told last, when a copy that still exists is already inactive.
    if (particle && particle->specialBehaviour && particleBehaviour) {
        particleBehaviour->OnParticleDisabled();
    }
}

}  // namespace Korvex
