#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/gameplay/extra_components/tween/TweenCase.h"

namespace Engine {
class Collider;
}

namespace Korvex::Combat {

// A ranged enemy's shot: flies straight along its forward axis (paused game or not), hurts the
// base on the "Player" layer, stops at walls on the "Obstacle" layer, and goes back to its pool
// after a set distance.
class EnemyBulletBehavior : public Engine::Component {
  public:
    float damage = 0.0f;
    // Units per second.
    float speed = 0.0f;
    // -1: never.
    float selfDestroyDistance = -1.0f;
    float distanceTraveled = 0.0f;
    // Kept in the layout; not used.
    std::shared_ptr<DGTween::TweenCase> disableTweenCase;

    static const int PARTICLE_HIT_HASH;
    static const int PARTICLE_WALL_HIT_HASH;

    // Stores the three, restarts the distance and activates the object.
    void Initialise(float damage, float speed, float selfDestroyDistance);
    // Back to its pool (deactivated).
    void SelfDestroy();

  protected:
    void OnPhysicsStep() override;
    void OnTriggerEntered(Engine::Collider& other) override;
};

}  // namespace Korvex::Combat
