#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace TemplateSystems {

// The percentage bonuses of an equipment grade, in the order of the grade's bonus fields.
enum class TypeBonus : int32_t {
    BonusDamage = 0,
    BonusAtkRate = 1,
    BonusAtkRange = 2,
    BonusCritChance = 3,
    BonusCritDamage = 4,
    BonusResourceGenerate = 5,
    BonusBulletSpd = 6,
    BonusReduceDmgFromMob = 7,
    BonusReduceCooldown = 8,
    BonusGoldFromBattle = 9,
    BonusMaxHP = 10,
};

inline constexpr int32_t TypeBonusCount = 11;

std::string_view ToString(TypeBonus type);

}  // namespace TemplateSystems
