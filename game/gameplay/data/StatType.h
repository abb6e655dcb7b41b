#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Korvex {

// The player's stats that skills raise, and the two effect kinds that are not stats.
enum class StatType : int32_t {
    ProjectileSpeed = 0,
    CooldownReduction = 1,
    HealthRegeneration = 2,
    SkillDuration = 3,
    MaxHealth = 4,
    SkillRange = 5,
    AttackPower = 6,
    GoldGain = 7,
    DamageReduction = 8,
    MoveSpeed = 9,
    ResourcePerTap = 10,
    AutoClick = 11,
    ResourceOnKill = 12,
    ResourceMultiplier = 13,
    ResourcePerSecond = 14,
    Heal = 15,
    GetGold = 16,
};

inline constexpr int32_t StatTypeCount = 17;

// The value's own name; empty for a value outside the enum.
std::string_view ToString(StatType type);
// The name, or the number for a value outside the enum (for log lines).
std::string DescribeStatType(StatType type);

}  // namespace Korvex
