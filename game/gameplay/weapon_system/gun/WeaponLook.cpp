#include "game/gameplay/weapon_system/gun/WeaponLook.h"

#include <array>

#include "game/gameplay/weapon_system/bullet/ProjectileLook.h"

namespace Korvex::Combat {

namespace {

constexpr std::array<std::string_view, WeaponKindCount> kKinds = {
    "BowBehavior", "CrowbowBehavior", "LightningMasterBehavior", "ShurikenBehavior",
    "StaffBehavior"};
constexpr std::array<std::string_view, WeaponModelCount> kModels = {"Crossbow", "Bow", "Staff",
                                                                    "Knife", "Shuriken"};

}  // namespace

std::string_view ToString(WeaponKind value) {
    const auto i = static_cast<int32_t>(value);
    return i >= 0 && i < WeaponKindCount ? kKinds[static_cast<size_t>(i)] : std::string_view{};
}

std::string_view ToString(WeaponModel value) {
    const auto i = static_cast<int32_t>(value);
    return i >= 0 && i < WeaponModelCount ? kModels[static_cast<size_t>(i)] : std::string_view{};
}

std::string_view RequiredTableKind(WeaponKind kind) {
    switch (kind) {
        case WeaponKind::BowBehavior:
            return "ShotgunUpgrade";
        case WeaponKind::CrowbowBehavior:
            return "MinigunUpgrade";
        case WeaponKind::LightningMasterBehavior:
        case WeaponKind::StaffBehavior:
            return "LavaLauncherUpgrade";
        case WeaponKind::ShurikenBehavior:
            return "TeslaGunUpgrade";
    }
    return {};
}

bool FiresProjectile(WeaponKind weapon, ProjectileKind projectile) {
    switch (weapon) {
        case WeaponKind::BowBehavior:
        case WeaponKind::CrowbowBehavior:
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
