#include "game/gameplay/weapon_system/gun/StaffBehavior.h"

#include "game/gameplay/weapon_system/bullet/LavaBulletBehavior.h"

namespace Korvex::Combat {

void StaffBehavior::FireVolley(BaseEnemyBehavior& target) {
    const glm::vec3 muzzle = MuzzlePosition();
    const glm::vec3 angles = MuzzleAngles();
    const float speedFactor = ProjectileSpeedStat();
    // Every ball of a volley aims at the same target.
    for (int i = 0; i < bulletsNumber; ++i) {
        auto* ball = RequestBullet<LavaBulletBehavior>(
            PooledObjectSettings(true, false).SetPosition(muzzle).SetEulerRotation(angles));
        if (ball) {
            ball->Initialise(GetDamage(), bulletSpeed.Random() * speedFactor, elementType, &target,
                             -1.0f, false, shootingRadius, Owner(), bulletHeight, explosionRadius);
        }
    }
}

}  // namespace Korvex::Combat
