/*
 * Hands out growing rings from a pool that Initialise builds, each driven by a RingEffectCase. The
 * overloads end in the one taking a shared gradient, which places a ring, starts its tween and
 * returns the case. Without a pool they return null, so Initialise has to run with isActive set
 * before a ring can appear.
 */
#include "game/gameplay/extra_components/particle_system/RingEffectController.h"

#include "game/gameplay/extra_components/pool_manager/PoolSettings.h"

namespace Korvex {

void RingEffectController::Initialise() {
    if (ringEffectPool) {
        // Clear destroys the old rings before the pool is let go; a case still holding one then
        // fails its Validate.
        ringEffectPool->Clear();
        ringEffectPool.reset();
    }
    sharedDefaultGradient = std::make_shared<const Engine::Gradient>(defaultGradient);
    if (!isActive) {
        return;
    }
    ringEffectPool = std::make_shared<Pool>(
        PoolSettings(ringEffectTemplate.Name(), ringEffectTemplate, 1, true));
}

std::shared_ptr<RingEffectCase> RingEffectController::SpawnEffect(glm::vec3 position,
                                                                  const Engine::Gradient& gradient,
                                                                  float targetSize, float time,
                                                                  DGTween::Ease::Type easing) {
    // Checked here too, so that no gradient is copied to the heap when the rings are off.
    if (!ringEffectPool) {
        return nullptr;
    }
    return SpawnEffect(position, std::make_shared<const Engine::Gradient>(gradient), targetSize,
                       time, easing);
}

std::shared_ptr<RingEffectCase> RingEffectController::SpawnEffect(
    glm::vec3 position, std::shared_ptr<const Engine::Gradient> gradient, float targetSize,
    float time, DGTween::Ease::Type easing) {
    if (!ringEffectPool || !gradient) {
        return nullptr;
    }
    // The ring is activated at scale zero, so it does not show at the size of its last use before
    // the tween first sizes it.
    Engine::SceneObject* ring = ringEffectPool->GetPooledObject(
        PooledObjectSettings(true, false).SetPosition(position).SetLocalScale(0.0f));
    if (!ring) {
        return nullptr;
    }
    auto ringCase =
        DGTween::TweenCase::Create<RingEffectCase>(*ring, targetSize, std::move(gradient));
    ringCase->SetTime(time);
    ringCase->SetEasing(easing);
    ringCase->StartTween();
    return ringCase;
}

std::shared_ptr<RingEffectCase> RingEffectController::SpawnEffect(glm::vec3 position,
                                                                  float targetSize, float time,
                                                                  DGTween::Ease::Type easing) {
    // Covers a call made before Initialise has built the shared gradient.
    if (!sharedDefaultGradient) {
        sharedDefaultGradient = std::make_shared<const Engine::Gradient>(defaultGradient);
    }
    return SpawnEffect(position, sharedDefaultGradient, targetSize, time, easing);
}

}  // namespace Korvex
