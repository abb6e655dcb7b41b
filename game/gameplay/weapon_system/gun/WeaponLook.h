#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/gameplay/utils/DuoFloat.h"

namespace Korvex::Combat {

enum class ProjectileKind : int32_t;

// The weapon behaviour a weapon template carries, by its class name.
enum class WeaponKind : int32_t {
    BowBehavior = 0,
    CrowbowBehavior = 1,
    LightningMasterBehavior = 2,
    ShurikenBehavior = 3,
    StaffBehavior = 4,
};
inline constexpr int32_t WeaponKindCount = 5;

// The low-poly model of a weapon in the hero's hand.
enum class WeaponModel : int32_t {
    Crossbow = 0,
    Bow = 1,
    Staff = 2,
    Knife = 3,
    Shuriken = 4,
};
inline constexpr int32_t WeaponModelCount = 5;

std::string_view ToString(WeaponKind value);
std::string_view ToString(WeaponModel value);

// The stage table kind a behaviour insists on ("ShotgunUpgrade" for the bow ...).
std::string_view RequiredTableKind(WeaponKind kind);
// Whether a behaviour can fire projectiles of that kind (the bow and crossbow fire any straight
// shot; the staff lava balls, the lightning master strikes, the ninja stars).
bool FiresProjectile(WeaponKind weapon, ProjectileKind projectile);

// One weapon template (the "weapons" of content/heroes.json): its behaviour, its model and
// the behaviour's authored values (only those of its kind are read).
struct WeaponLook {
    std::string name;
    WeaponKind behaviour = WeaponKind::CrowbowBehavior;
    WeaponModel model = WeaponModel::Crossbow;
    glm::vec4 color{0.5f, 0.35f, 0.2f, 1.0f};
    // The orb, blade or string.
    glm::vec4 accentColor{0.9f, 0.9f, 0.9f, 1.0f};
    // Layer names the line-of-fire ray can hit.
    std::vector<std::string> targetLayers{"Enemy", "Obstacle"};
    float bulletDisableTime = 2.0f;
    std::vector<float> bulletStreamAngles;
    float explosionRadius = 1.5f;
    DuoFloat bulletHeight{0.0f, 0.0f};
    // The muzzle, from the weapon's origin.
    glm::vec3 muzzleOffset{0.0f, 0.0f, 0.35f};
    glm::vec3 upgradeParticleOffset{0.0f, 0.3f, 0.0f};
    float upgradeParticleSize = 1.0f;
};

}  // namespace Korvex::Combat
