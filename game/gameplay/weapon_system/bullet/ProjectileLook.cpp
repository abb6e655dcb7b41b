/*
 * Turns projectile kinds and models into their text names through two constant tables.
 */
#include "game/gameplay/weapon_system/bullet/ProjectileLook.h"

#include "engine/core/EnumNames.h"

namespace Korvex::Combat {

namespace {
// Names stand in the order of the enum values: LightningBulletBehavior is 4, so it is the fifth
// entry. A new kind needs its name at the matching place and a higher count.
constexpr Engine::EnumNames<ProjectileKind, ProjectileKindCount> kKinds(
    {"PlayerBulletBehavior", "ShotgunBulletBehavior", "MinigunBulletBehavior", "LavaBulletBehavior",
     "LightningBulletBehavior", "ShurikenBulletBehavior"});
constexpr Engine::EnumNames<ProjectileModel, ProjectileModelCount> kModels(
    {"Bolt", "Arrow", "FireBall", "IceShard", "Lightning", "Shuriken", "Knife"});
}  // namespace

std::string_view ToString(ProjectileKind value) {
    return kKinds.Name(value);
}

std::string_view ToString(ProjectileModel value) {
    return kModels.Name(value);
}

}  // namespace Korvex::Combat
