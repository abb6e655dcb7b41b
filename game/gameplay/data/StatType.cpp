#include "game/gameplay/data/StatType.h"

#include <array>

namespace Korvex {

namespace {
constexpr std::array<std::string_view, StatTypeCount> kNames = {
    "ProjectileSpeed", "CooldownReduction",  "HealthRegeneration", "SkillDuration",
    "MaxHealth",       "SkillRange",         "AttackPower",        "GoldGain",
    "DamageReduction", "MoveSpeed",          "ResourcePerTap",     "AutoClick",
    "ResourceOnKill",  "ResourceMultiplier", "ResourcePerSecond",  "Heal",
    "GetGold",
};
}  // namespace

std::string_view ToString(StatType type) {
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < StatTypeCount ? kNames[i] : std::string_view{};
}

std::string DescribeStatType(StatType type) {
    const std::string_view name = ToString(type);
    return name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name);
}

}  // namespace Korvex
