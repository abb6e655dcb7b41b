#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/TrailRenderer.h"
#include "game/gameplay/common/ElementType.h"

namespace Engine {
class Collider;
}

namespace Korvex::DGTween {
class TweenCase;
}

namespace Korvex::Combat {

class BaseEnemyBehavior;

// A hero's projectile, taken from its weapon's pool and returned by deactivation. The base flies
// straight along its forward axis (frozen while the game is paused), damages the first enemy it
// touches through the element table, and goes back on a hit when autoDisableOnHit is set, on an
// obstacle, or at the end of its lifetime.
//
// Whatever a flight starts (its lifetime timer, tweens, delayed calls) ends when the copy goes
// back to its pool and is never carried into its next flight; a copy deactivated by a hit takes
// no further contact in the same physics step.
class PlayerBulletBehavior : public Engine::Component {
  public:
    float damage = 0.0f;
    // Units per second.
    float speed = 0.0f;
    bool autoDisableOnHit = false;
    std::shared_ptr<DGTween::TweenCase> disableTweenCase;
    Engine::Ref<BaseEnemyBehavior> currentTarget;
    ::ElementType elementType = ::ElementType::None;

    // The trail of the kinds that have one (bolts, arrows, knives, stars, balls), tinted in the
    // shot's element colour at launch.
    Engine::Ref<Engine::TrailRenderer> trailRenderer;

    // Starts a flight: the six values, the lifetime timer when `autoDisableTime` is above 0, the
    // launch sound.
    virtual void Initialise(float damage, float speed, ::ElementType element,
                            BaseEnemyBehavior* currentTarget, float autoDisableTime,
                            bool autoDisableOnHit);
    // The flight is over: back to the pool.
    void Deactivate();

  protected:
    void OnPhysicsStep() override;
    void OnTriggerEntered(Engine::Collider& other) override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // The physics-step movement.
    virtual void Move();
    virtual void OnEnemyHitted(BaseEnemyBehavior* baseEnemyBehavior);
    virtual void OnObstacleHitted();
    // Everything the flight started, stopped. Runs at every launch and on deactivation.
    virtual void EndFlight();

    // (damage, hit type) of this projectile on `enemy`, through the element table.
    void DamageEnemy(BaseEnemyBehavior& enemy, float amount, glm::vec3 direction) const;
    // The shot is still flying (its object active).
    bool InFlight() const;
    void KillLifetimeTimer();
    // Plays a particle at the projectile's position.
    void PlayParticleHere(int hash) const;
    // Drops the trail's points: a shot that starts or ends leaves no streak behind.
    void ClearTrail();
    // A hit's particle where the shot ended, and its trail gone.
    void SparkHere(int hash) {
        PlayParticleHere(hash);
        ClearTrail();
    }
    // Damages every living enemy within `radius` of the projectile through the element table
    // (nothing while the hero side's NoDamage is set), hit along `direction`, and shows the blast.
    void AreaBlast(float radius, glm::vec3 direction);

  private:
    std::vector<Engine::Collider*> blastHits;
};

}  // namespace Korvex::Combat
