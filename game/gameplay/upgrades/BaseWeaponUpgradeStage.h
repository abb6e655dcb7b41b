#pragma once
#include <string>

#include "game/gameplay/upgrades/BaseUpgradeStage.h"
#include "game/gameplay/utils/DuoFloat.h"
#include "game/gameplay/utils/DuoInt.h"

namespace Korvex::Upgrades {

// One stage of a weapon: the templates it uses and its numbers.
struct BaseWeaponUpgradeStage : BaseUpgradeStage {
    // Name of the weapon's object template (its root carries the weapon behaviour).
    std::string weaponTemplate;
    // Name of the object template of one projectile.
    std::string bulletTemplate;
    // Copied by the weapon; a shot's damage comes from the hero's attack instead.
    DuoInt damage{};
    // Radius of the hero's sensor sphere, in world units; only stage 0's is used.
    float rangeRadius = 0.0f;
    // Shots per second: the weapon waits 1 / fireRate seconds between volleys.
    float fireRate = 0.0f;
    // Degrees; what it spreads depends on the weapon.
    float spread = 0.0f;
    // Volley size range, both ends included, drawn once per recalculation.
    DuoInt bulletsPerShot{};
    // Each projectile's speed is drawn from it.
    DuoFloat bulletSpeed{};

    const std::string& WeaponTemplate() const { return weaponTemplate; }
    const std::string& BulletTemplate() const { return bulletTemplate; }
    const DuoInt& Damage() const { return damage; }
    float RangeRadius() const { return rangeRadius; }
    float FireRate() const { return fireRate; }
    float Spread() const { return spread; }
    const DuoInt& BulletsPerShot() const { return bulletsPerShot; }
    const DuoFloat& BulletSpeed() const { return bulletSpeed; }
};

}  // namespace Korvex::Upgrades
