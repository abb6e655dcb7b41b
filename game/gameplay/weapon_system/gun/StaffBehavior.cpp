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
            // Both draw from the random source: the speed first on every compiler, as native
            // builds drew them.
            const float speed = bulletSpeed.Random() * speedFactor;
            const float damage = GetDamage();
            ball->Initialise(damage, speed, elementType, &target, -1.0f, false, shootingRadius,
                             Owner(), bulletHeight, explosionRadius);
        }
    }
}

}  // namespace Korvex::Combat
