#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace Korvex::Combat {

// The projectile behaviour a projectile template carries, by its class name.
enum class ProjectileKind : int32_t {
    PlayerBulletBehavior = 0,
    ShotgunBulletBehavior = 1,
    MinigunBulletBehavior = 2,
    LavaBulletBehavior = 3,
    LightningBulletBehavior = 4,
    ShurikenBulletBehavior = 5,
};
inline constexpr int32_t ProjectileKindCount = 6;

// The low-poly model of a projectile.
enum class ProjectileModel : int32_t {
    Bolt = 0,
    Arrow = 1,
    FireBall = 2,
    IceShard = 3,
    Lightning = 4,
    Shuriken = 5,
    Knife = 6,
};
inline constexpr int32_t ProjectileModelCount = 7;

std::string_view ToString(ProjectileKind value);
std::string_view ToString(ProjectileModel value);

// One projectile template (the "projectiles" of content/heroes.json).
struct ProjectileLook {
    std::string name;
    ProjectileKind behaviour = ProjectileKind::PlayerBulletBehavior;
    ProjectileModel model = ProjectileModel::Bolt;
    glm::vec4 color{0.9f, 0.85f, 0.75f, 1.0f};
    // The trigger sphere's radius.
    float radius = 0.25f;
    // The trail behind it (tinted in the shot's element colour); no trail for a time of 0.
    float trailTime = 0.2f;
    float trailWidth = 0.12f;
    // The ice variant of the lava ball.
    bool isIce = false;
};

}  // namespace Korvex::Combat
