#include "game/gameplay/weapon_system/bullet/ProjectileLook.h"

#include <array>

namespace Korvex::Combat {

namespace {
constexpr std::array<std::string_view, ProjectileKindCount> kKinds = {
    "PlayerBulletBehavior", "ShotgunBulletBehavior",   "MinigunBulletBehavior",
    "LavaBulletBehavior",   "LightningBulletBehavior", "ShurikenBulletBehavior"};
constexpr std::array<std::string_view, ProjectileModelCount> kModels = {
    "Bolt", "Arrow", "FireBall", "IceShard", "Lightning", "Shuriken", "Knife"};
}  // namespace

std::string_view ToString(ProjectileKind value) {
    const auto i = static_cast<int32_t>(value);
    return i >= 0 && i < ProjectileKindCount ? kKinds[static_cast<size_t>(i)] : std::string_view{};
}

std::string_view ToString(ProjectileModel value) {
    const auto i = static_cast<int32_t>(value);
    return i >= 0 && i < ProjectileModelCount ? kModels[static_cast<size_t>(i)]
                                              : std::string_view{};
}

}  // namespace Korvex::Combat
