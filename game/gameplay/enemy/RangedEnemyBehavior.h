#pragma once
#include <memory>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/extra_components/pool_manager/Pool.h"

namespace Korvex::Combat {

// Shoots at the base from range: an attack fires a projectile only when attackDelay has passed
// since the last shot, so the enemy fires at most every attackDelay seconds.
class RangedEnemyBehavior : public BaseEnemyBehavior {
  public:
    // The muzzle.
    Engine::Ref<Engine::SceneObject> firePoint;
    // Carries an EnemyBulletBehavior.
    Engine::ObjectTemplate bulletTemplate;
    float bulletSpeed = 10.0f;
    float bulletDestroyDistance = 20.0f;
    float attackDelay = 1.5f;
    // In seconds since the level was loaded.
    float nextShootTime = 0.0f;
    // Made at the first spawn of the instance and kept for its later spawns.
    std::shared_ptr<Pool> bulletPool;

    void Initialise() override;

  protected:
    void Attack() override;
    void OnDestroyed() override;
};

}  // namespace Korvex::Combat
