/*
 * Turns stat values into their names through one constant table, with a numeric fallback for log
 * text.
 */
#include "game/gameplay/data/StatType.h"

#include "engine/core/EnumNames.h"

namespace Korvex {

namespace {
// Names are found by position, so the order must follow the enum: AttackPower is 6 and stands
// seventh.
constexpr Engine::EnumNames<StatType, StatTypeCount> kNames(
    {"ProjectileSpeed", "CooldownReduction", "HealthRegeneration", "SkillDuration", "MaxHealth",
     "SkillRange", "AttackPower", "GoldGain", "DamageReduction", "MoveSpeed", "ResourcePerTap",
     "AutoClick", "ResourceOnKill", "ResourceMultiplier", "ResourcePerSecond", "Heal", "GetGold"});
}  // namespace

std::string_view ToString(StatType type) {
    return kNames.Name(type);
}

std::string DescribeStatType(StatType type) {
    const std::string_view name = ToString(type);
    // A value of 99 comes out as "99".
    return name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name);
}

}  // namespace Korvex
