/*
 * Spawns one pooled strike at the muzzle for each bullet of the volley and gives each its own
 * entry of the target list. The hero refills that list at the start of every volley.
 */
#include "game/gameplay/weapon_system/gun/LightningMasterBehavior.h"

#include "game/gameplay/characters/CharacterBehaviour.h"
#include "game/gameplay/common/Sfx.h"
#include "game/gameplay/weapon_system/bullet/LightningBulletBehavior.h"

namespace Korvex::Combat {

void LightningMasterBehavior::FireVolley(BaseEnemyBehavior& /*target*/) {
    CharacterBehaviour* hero = Owner();
    // The target first, then random enemies in range.
    hero->GetRandomTargets(bulletsNumber, targets);
    const glm::vec3 muzzle = MuzzlePosition();
    const glm::vec3 angles = MuzzleAngles();
    // The same index picks the strike and its target, so the list must hold at least bulletsNumber
    // entries here.
    for (int i = 0; i < bulletsNumber; ++i) {
        auto* strike = RequestBullet<LightningBulletBehavior>(
            PooledObjectSettings(true, false).SetPosition(muzzle).SetEulerRotation(angles));
        if (strike) {
            // GetDamage is asked per strike, so each one has its own chance of a critical hit.
            strike->Initialise(GetDamage(), 0.0f, elementType, targets[static_cast<size_t>(i)],
                               -1.0f, false, shootingRadius, hero, bulletHeight, explosionRadius);
        }
    }
    // Once per volley, however many strikes the pool gave.
    PlaySfx("sfx_eff_lightning_master");
}

}  // namespace Korvex::Combat
