/*
 * Supplies what area weapons need on top of the shared gun: the hero's detection range, their
 * stage table, their mount and the muzzle's angles. The base's Initialise calls FindStageTable,
 * and its PlaceGun asks for the mount.
 */
#include "game/gameplay/weapon_system/gun/AreaGunBehavior.h"

#include "engine/core/Transform.h"
#include "game/gameplay/characters/CharacterBehaviour.h"
#include "game/gameplay/characters/CharacterGraphics.h"
#include "game/gameplay/extra_components/upgrades/LavaLauncherUpgrade.h"
#include "game/gameplay/extra_components/upgrades/UpgradesController.h"

namespace Korvex::Combat {

void AreaGunBehavior::Initialise(CharacterBehaviour& owner, Korvex::WeaponType type,
                                 ::ElementType element) {
    BaseGunBehavior::Initialise(owner, type, element);
    // Without a sensor the radius keeps its former value, 0 on a new weapon.
    if (EnemyDetector* sensor = owner.GetEnemyDetector()) {
        shootingRadius = sensor->DetectorRadius();
    }
}

std::shared_ptr<Upgrades::BaseWeaponUpgrade> AreaGunBehavior::FindStageTable() const {
    // Relies on weaponType, which the base sets before it asks for the table.
    return UpgradesController::GetUpgrade<LavaLauncherUpgrade>(weaponType);
}

Engine::Transform* AreaGunBehavior::MountPoint(const CharacterGraphics& graphics) const {
    return graphics.RocketHolderTransform();
}

glm::vec3 AreaGunBehavior::MuzzleAngles() const {
    return shootPoint ? shootPoint->GetTransform().EulerAngles() : GetTransform().EulerAngles();
}

}  // namespace Korvex::Combat
