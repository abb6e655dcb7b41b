#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/weapon_system/bullet/PlayerBulletBehavior.h"

namespace Korvex::Combat {

// The bow's arrow: flies as the base, growing from a tenth of its size at launch, with a hit
// particle on enemies and walls.
class ShotgunBulletBehavior : public PlayerBulletBehavior {
  public:
    static const int PARTICLE_HIT_HASH;
    static const int PARTICLE_WALL_HIT_HASH;

    Engine::Ref<Engine::SceneObject> graphicsTransform;

    void Initialise(float damage, float speed, ::ElementType element,
                    BaseEnemyBehavior* currentTarget, float autoDisableTime,
                    bool autoDisableOnHit) override;

  protected:
    void OnEnemyHitted(BaseEnemyBehavior* baseEnemyBehavior) override;
    void OnObstacleHitted() override;
    void EndFlight() override;

  private:
    std::shared_ptr<DGTween::TweenCase> growTween;
};

}  // namespace Korvex::Combat
