#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/gameplay/utils/DuoFloat.h"
#include "game/gameplay/weapon_system/bullet/PlayerBulletBehavior.h"

namespace Korvex::Combat {

class CharacterBehaviour;

// The staff's fire ball (or, with isIce, its ice shard): a tweened flight to a point near the
// target, then an area blast there. An enemy met on the way takes the direct hit and the blast.
class LavaBulletBehavior : public PlayerBulletBehavior {
  public:
    static const int SPLASH_PARTICLE_HASH;
    static const int SPLASH_PARTICLE_HASH_2;
    static const int WALL_SPLASH_PARTICLE_HASH;

    // Authored: the ice variant.
    bool isIce = false;
    float explosionRadius = 0.0f;
    Engine::Ref<CharacterBehaviour> characterBehaviour;
    std::shared_ptr<DGTween::TweenCase> movementTween;
    glm::vec3 position{0.0f};
    glm::vec3 prevPosition{0.0f};

    // `shootingRadius` and `bulletHeight` have no effect. Without a live target the projectile
    // goes back at once; a speed of 0 or below arrives at once.
    void Initialise(float damage, float speed, ::ElementType element,
                    BaseEnemyBehavior* currentTarget, float autoDisableTime, bool autoDisableOnHit,
                    float shootingRadius, CharacterBehaviour* characterBehaviour,
                    DuoFloat bulletHeight, float explosionRadius);

  protected:
    void OnFrame() override;
    // The flight is the tween's.
    void Move() override {}
    // The blast, on arrival or when the flight meets an enemy.
    void OnEnemyHitted(BaseEnemyBehavior* baseEnemyBehavior) override;
    void OnObstacleHitted() override;
    void EndFlight() override;
};

}  // namespace Korvex::Combat
