/*
 * Launches single arrows from the gun's pool with the gun's damage and element.
 */
#include "game/gameplay/weapon_system/gun/ArrowGunBehavior.h"

#include "game/gameplay/weapon_system/bullet/PlayerBulletBehavior.h"

namespace Korvex::Combat {

PlayerBulletBehavior* ArrowGunBehavior::FireArrow(const PooledObjectSettings& request,
                                                  BaseEnemyBehavior& target, float speed,
                                                  float lifetime) {
    auto* arrow = RequestBullet<PlayerBulletBehavior>(request);
    if (arrow) {
        // GetDamage is called per arrow, so each one makes its own critical draw. The final true
        // ends the arrow on its first hit.
        arrow->Initialise(GetDamage(), speed, elementType, &target, lifetime, true);
    }
    return arrow;
}

}  // namespace Korvex::Combat
