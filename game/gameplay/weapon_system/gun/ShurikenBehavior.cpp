/*
 * Throws a volley of pooled stars, each at its own entry of a target list the hero fills, and
 * remembers their scene objects. ReadyForVolley watches those objects in place of a timer, so
 * FireVolley has to record every star it launches. The weapon arms only with a TeslaGunUpgrade
 * table.
 */
#include "game/gameplay/weapon_system/gun/ShurikenBehavior.h"

#include "engine/core/Transform.h"
#include "game/gameplay/characters/CharacterBehaviour.h"
#include "game/gameplay/characters/CharacterGraphics.h"
#include "game/gameplay/common/Sfx.h"
#include "game/gameplay/extra_components/upgrades/TeslaGunUpgrade.h"
#include "game/gameplay/extra_components/upgrades/UpgradesController.h"
#include "game/gameplay/weapon_system/bullet/ShurikenBulletBehavior.h"

namespace Korvex::Combat {

std::shared_ptr<Upgrades::BaseWeaponUpgrade> ShurikenBehavior::FindStageTable() const {
    return UpgradesController::GetUpgrade<TeslaGunUpgrade>(weaponType);
}

Engine::Transform* ShurikenBehavior::MountPoint(const CharacterGraphics& graphics) const {
    return graphics.TeslaHolderTransform();
}

void ShurikenBehavior::ReadStage(const Upgrades::BaseWeaponUpgradeStage& stage) {
    spread = stage.spread;
}

bool ShurikenBehavior::ReadyForVolley() {
    for (const auto& star : shurikenObj) {
        // A star counts as back once its object is inactive, as pooled copies are while they wait;
        // an empty reference also counts as back. With no stars recorded, as before the first
        // volley, the weapon is ready at once.
        if (star && star->ActiveSelf()) {
            return false;
        }
    }
    // Cleared only when all are back. FireVolley appends, so without this the list would grow with
    // every volley and name reused copies twice.
    shurikenObj.clear();
    return true;
}

void ShurikenBehavior::FireVolley(BaseEnemyBehavior& /*target*/) {
    CharacterBehaviour* hero = Owner();
    hero->GetRandomTargets(bulletsNumber, targets);
    const glm::vec3 muzzle = MuzzlePosition();
    const glm::vec3 heading = hero->GetTransform().EulerAngles();
    const float speedFactor = ProjectileSpeedStat();
    for (int i = 0; i < bulletsNumber; ++i) {
        auto* star = RequestBullet<ShurikenBulletBehavior>(
            PooledObjectSettings(true, false).SetPosition(muzzle).SetEulerRotation(heading));
        if (!star) {
            // A star that never launched is not recorded and cannot hold up the next volley.
            continue;
        }
        // Both draw from the random source: the speed first on every compiler, as native
        // builds drew them.
        const float speed = bulletSpeed.Random() * speedFactor;
        const float damage = GetDamage();
        // The list is indexed by the star's number, so it must hold at least bulletsNumber
        // entries.
        star->Initialise(damage, speed, elementType, targets[static_cast<size_t>(i)],
                         SHURIKEN_LIFETIME, false);
        shurikenObj.emplace_back(&star->Object());
    }
    PlaySfx("sfx_eff_shuriken_shoot");
}

}  // namespace Korvex::Combat
