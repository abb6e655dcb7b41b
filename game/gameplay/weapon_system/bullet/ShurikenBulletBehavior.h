#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/weapon_system/bullet/PlayerBulletBehavior.h"

namespace Korvex::Combat {

// A thrown star: out to a point near its target and back to where it was thrown, spinning,
// through every enemy on the way both ways. It flies on while the game is paused. Every step is
// clamped to the distance left, so it always reaches its turning point and its start; and a
// deadline that no hit cancels brings it back to its pool whatever happens, so the weapon that
// waits for its volley is never stopped for good.
class ShurikenBulletBehavior : public PlayerBulletBehavior {
  public:
    static const int PARTICLE_HIT_HASH;
    static const int PARTICLE_WALL_HIT_HASH;
    // Degrees per second about the world's up axis.
    static constexpr float SPIN_SPEED = 900.0f;
    // How close counts as arrived, at the turning point and back at the start.
    static constexpr float ARRIVAL_DISTANCE = 0.5f;
    // Game seconds after the throw at which it is back in its pool in any case.
    static constexpr float SAFETY_SECONDS = 8.0f;

    Engine::Ref<Engine::SceneObject> modelProjectile;
    glm::vec3 startPosition{0.0f};
    bool isReturning = false;
    glm::vec3 targetPos{0.0f};
    bool playedSoundHit = false;

    // Without a live target the star goes back at once.
    void Initialise(float damage, float speed, ::ElementType element, BaseEnemyBehavior* target,
                    float autoDisableTime, bool autoDisableOnHit) override;

  protected:
    void Move() override;
    void OnEnemyHitted(BaseEnemyBehavior* baseEnemyBehavior) override;
    void OnObstacleHitted() override;

  private:
    float safetyDeadline = 0.0f;
};

}  // namespace Korvex::Combat
