#pragma once
#include "game/gameplay/weapon_system/gun/BaseGunBehavior.h"

namespace Korvex::Combat {

class PlayerBulletBehavior;

// What the bow and the crossbow share: arrows at the hero's target that fly for
// `bulletDisableTime` and go back to their pool on their first hit.
class ArrowGunBehavior : public BaseGunBehavior {
  public:
    // Authored: seconds an arrow flies before it goes back to its pool.
    float bulletDisableTime = 2.0f;

    void GunUpdate() override { RunFiringStep(); }

  protected:
    // One arrow from the pool, placed by `request`, flying at `speed` toward `target` for
    // `lifetime` seconds; none when the pool gives nothing.
    PlayerBulletBehavior* FireArrow(const PooledObjectSettings& request, BaseEnemyBehavior& target,
                                    float speed, float lifetime);
};

}  // namespace Korvex::Combat
