/*
 * Gives the weapon enums their text names and holds the rules for which stage table and which
 * projectiles go with each behaviour. These are pure lookups with no state, and they have to agree
 * with what the behaviour classes ask for themselves.
 */
#include "game/gameplay/weapon_system/gun/WeaponLook.h"

#include "engine/core/EnumNames.h"
#include "game/gameplay/weapon_system/bullet/ProjectileLook.h"

namespace Korvex::Combat {

namespace {
// Listed in the order of the enumerator values, BowBehavior = 0 first. A new kind needs its name
// at the matching place and WeaponKindCount raised.
constexpr Engine::EnumNames<WeaponKind, WeaponKindCount> kKinds({"BowBehavior", "CrowbowBehavior",
                                                                 "LightningMasterBehavior",
                                                                 "ShurikenBehavior",
                                                                 "StaffBehavior"});
constexpr Engine::EnumNames<WeaponModel, WeaponModelCount> kModels({"Crossbow", "Bow", "Staff",
                                                                    "Knife", "Shuriken"});
}  // namespace

std::string_view ToString(WeaponKind value) {
    return kKinds.Name(value);
}

std::string_view ToString(WeaponModel value) {
    return kModels.Name(value);
}

// Must name the same type the behaviour's FindStageTable asks for, as BowBehavior does with
// ShotgunUpgrade; a mismatch would approve a table that leaves the weapon unarmed.
std::string_view RequiredTableKind(WeaponKind kind) {
    switch (kind) {
        case WeaponKind::BowBehavior:
            return "ShotgunUpgrade";
        case WeaponKind::CrowbowBehavior:
            return "MinigunUpgrade";
        case WeaponKind::LightningMasterBehavior:
        // Both are area weapons built on AreaGunBehavior, so they share one table kind.
        case WeaponKind::StaffBehavior:
            return "LavaLauncherUpgrade";
        case WeaponKind::ShurikenBehavior:
            return "TeslaGunUpgrade";
    }
    // Reached only by a value outside the enumerators, such as one cast from a bad number; the
    // empty name matches no table kind.
    return {};
}

bool FiresProjectile(WeaponKind weapon, ProjectileKind projectile) {
    switch (weapon) {
        case WeaponKind::BowBehavior:
        case WeaponKind::CrowbowBehavior:
            // These two accept several kinds, while each of the others needs exactly one, the type
            // it requests from its pool.
            return projectile == ProjectileKind::PlayerBulletBehavior ||
                   projectile == ProjectileKind::ShotgunBulletBehavior ||
                   projectile == ProjectileKind::MinigunBulletBehavior;
        case WeaponKind::LightningMasterBehavior:
            return projectile == ProjectileKind::LightningBulletBehavior;
        case WeaponKind::ShurikenBehavior:
            return projectile == ProjectileKind::ShurikenBulletBehavior;
        case WeaponKind::StaffBehavior:
            return projectile == ProjectileKind::LavaBulletBehavior;
    }
    return false;
}

}  // namespace Korvex::Combat
