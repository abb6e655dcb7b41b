#pragma once
#include "game/gameplay/utils/DuoFloat.h"
#include "game/gameplay/weapon_system/gun/BaseGunBehavior.h"

namespace Korvex::Combat {

// What the staffs and the lightning master's staff share: a staff held in the right hand
// (rocketHolderTransform), a LavaLauncherUpgrade table, and the area values their projectiles
// carry: the blast radius, the height range and the hero's range as shooting radius.
class AreaGunBehavior : public BaseGunBehavior {
  public:
    // Authored.
    float explosionRadius = 1.5f;
    DuoFloat bulletHeight{};
    float ShootingRadius() const { return shootingRadius; }

    // The base's, then the shooting radius from the hero's sensor.
    void Initialise(CharacterBehaviour& characterBehaviour, Korvex::WeaponType weaponType,
                    ::ElementType elementType) override;
    void GunUpdate() override { RunFiringStep(); }

  protected:
    std::shared_ptr<Upgrades::BaseWeaponUpgrade> FindStageTable() const override;
    Engine::Transform* MountPoint(const CharacterGraphics& graphics) const override;
    // The staff's muzzle's world Euler angles, which every projectile of a volley starts with.
    glm::vec3 MuzzleAngles() const;

    float shootingRadius = 0.0f;
};

}  // namespace Korvex::Combat
