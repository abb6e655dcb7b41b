#pragma once
#include "game/gameplay/weapon_system/bullet/PlayerBulletBehavior.h"

namespace Korvex::Combat {

// A straight shot with a hit particle on enemies and walls (the thrown knives).
class MinigunBulletBehavior : public PlayerBulletBehavior {
  public:
    static const int PARTICLE_HIT_HASH;
    static const int PARTICLE_WAll_HIT_HASH;

    void Initialise(float damage, float speed, ::ElementType element,
                    BaseEnemyBehavior* currentTarget, float autoDisableTime,
                    bool autoDisableOnHit) override;

  protected:
    void OnEnemyHitted(BaseEnemyBehavior* baseEnemyBehavior) override;
    void OnObstacleHitted() override;
};

}  // namespace Korvex::Combat
