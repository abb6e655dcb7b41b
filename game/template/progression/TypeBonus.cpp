#include "game/template/progression/TypeBonus.h"

#include <array>

namespace TemplateSystems {

namespace {
constexpr std::array<std::string_view, TypeBonusCount> kNames = {
    "BonusDamage",         "BonusAtkRate",          "BonusAtkRange",  "BonusCritChance",
    "BonusCritDamage",     "BonusResourceGenerate", "BonusBulletSpd", "BonusReduceDmgFromMob",
    "BonusReduceCooldown", "BonusGoldFromBattle",   "BonusMaxHP"};
}

std::string_view ToString(TypeBonus type) {
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < TypeBonusCount ? kNames[i] : std::string_view{};
}

}  // namespace TemplateSystems
