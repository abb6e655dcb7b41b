#include "game/gameplay/weapon_system/gun/StaffBehavior.h"

#include "engine/core/Transform.h"
#include "game/gameplay/characters/CharacterBehaviour.h"
#include "game/gameplay/characters/CharacterGraphics.h"
#include "game/gameplay/extra_components/upgrades/LavaLauncherUpgrade.h"
#include "game/gameplay/extra_components/upgrades/UpgradesController.h"
#include "game/gameplay/weapon_system/bullet/LavaBulletBehavior.h"

namespace Korvex::Combat {

void StaffBehavior::Initialise(CharacterBehaviour& owner, Korvex::WeaponType type,
                               ::ElementType element) {
    BaseGunBehavior::Initialise(owner, type, element);
    if (EnemyDetector* sensor = owner.GetEnemyDetector()) {
        shootingRadius = sensor->DetectorRadius();
    }
}

std::shared_ptr<Upgrades::BaseWeaponUpgrade> StaffBehavior::FindStageTable() const {
    return UpgradesController::GetUpgrade<LavaLauncherUpgrade>(weaponType);
}

Engine::Transform* StaffBehavior::MountPoint(const CharacterGraphics& graphics) const {
    return graphics.RocketHolderTransform();
}

void StaffBehavior::FireVolley(BaseEnemyBehavior& target) {
    CharacterBehaviour* hero = Owner();
    const glm::vec3 muzzle = MuzzlePosition();
    const glm::vec3 angles =
        shootPoint ? shootPoint->GetTransform().EulerAngles() : GetTransform().EulerAngles();
    const float speedFactor = ProjectileSpeedStat();
    // Every ball of a volley aims at the same target.
    for (int i = 0; i < bulletsNumber; ++i) {
        auto* ball = RequestBullet<LavaBulletBehavior>(
            PooledObjectSettings(true, false).SetPosition(muzzle).SetEulerRotation(angles));
        if (ball) {
            ball->Initialise(GetDamage(), bulletSpeed.Random() * speedFactor, elementType, &target,
                             -1.0f, false, shootingRadius, hero, bulletHeight, explosionRadius);
        }
    }
}

}  // namespace Korvex::Combat
