/*
 * Gives each equipment bonus its name from a table built at compile time.
 */
#include "game/template/progression/TypeBonus.h"

#include "engine/core/EnumNames.h"

namespace TemplateSystems {

namespace {
// The names stand in the enum's order: BonusCritChance, value 3, is the fourth.
constexpr Engine::EnumNames<TypeBonus, TypeBonusCount> kNames(
    {"BonusDamage", "BonusAtkRate", "BonusAtkRange", "BonusCritChance", "BonusCritDamage",
     "BonusResourceGenerate", "BonusBulletSpd", "BonusReduceDmgFromMob", "BonusReduceCooldown",
     "BonusGoldFromBattle", "BonusMaxHP"});
}

std::string_view ToString(TypeBonus type) {
    return kNames.Name(type);
}

}  // namespace TemplateSystems
