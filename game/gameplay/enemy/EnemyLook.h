#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "game/gameplay/enemy/EnemyTier.h"
#include "game/gameplay/enemy/EnemyType.h"

namespace Korvex::Combat {

// Which behaviour an enemy type's template carries.
enum class EnemyKind : int32_t {
    Normal = 0,   // walks up and strikes
    Ranged = 1,   // stops at range and shoots
    Booming = 2,  // walks up and blows itself up
};
inline constexpr int32_t EnemyKindCount = 3;

// The low-poly model an enemy type's template is built from.
enum class EnemyShape : int32_t {
    Walker = 0,
    Runner = 1,
    Brute = 2,
    Bloater = 3,
    Spitter = 4,
    Caster = 5,
    Horned = 6,
    Crystal = 7,
    Armoured = 8,
};
inline constexpr int32_t EnemyShapeCount = 9;

// The value's own name; empty for a value outside the enum.
std::string_view ToString(EnemyKind value);
std::string_view ToString(EnemyShape value);

// How one enemy type's template looks and behaves (content/enemy_looks.json).
struct EnemyLook {
    EnemyType type = EnemyType::NormalZombie;
    EnemyKind kind = EnemyKind::Normal;
    ::EnemyTier tier = ::EnemyTier::Regular;  // the template's, as the health bar shows it
    EnemyShape shape = EnemyShape::Walker;
    float size = 1.0f;  // uniform scale of the model (1: a man-sized zombie, 1.6 units tall)
    glm::vec4 skin{0.52f, 0.66f, 0.45f, 1.0f};  // restored at every spawn, greyed on death
    glm::vec4 bulletTint{1.0f};                 // the shots of ranged kinds
    // What the player reads over a boss's health bar; empty for the ones that have none.
    std::string displayName;
};

}  // namespace Korvex::Combat
