/*
 * Holds one grade of equipment as plain values and lets callers pick one of its bonuses by
 * TypeBonus at run time. Everything numeric starts at zero, so a bonus that is not filled in adds
 * nothing to a sum.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/template/progression/TypeBonus.h"
#include "game/template/progression/TypeEquipment.h"
#include "game/template/progression/TypeRarity.h"

namespace TemplateSystems {

// One equipment grade. Grades sharing a Name form one item family across rarities.
struct EquipmentInfData {
    std::string ID;
    std::string Name;
    TypeEquipment Type = TypeEquipment::SubWeapon;  // authored; the slot comes from the Id
    TypeRarity Rarity = TypeRarity::Common;
    int32_t BasePrice = 0;
    int32_t Damage = 0;
    int32_t HP = 0;
    std::string Description;
    // Each grade carries just its own share, because a hero's bonus is summed over the worn grade
    // and the lower ones of its family: with 5 on the lower grade and 10 on the worn one, the hero
    // gets 15.
    float BonusDamage = 0.0f;
    float BonusAtkRate = 0.0f;
    float BonusAtkRange = 0.0f;
    float BonusCritChance = 0.0f;
    float BonusCritDamage = 0.0f;
    float BonusResourceGenerate = 0.0f;
    float BonusBulletSpd = 0.0f;
    float BonusReduceDmgFromMob = 0.0f;
    float BonusReduceCooldown = 0.0f;
    float BonusGoldFromBattle = 0.0f;
    float BonusMaxHP = 0.0f;

    // The bonus field of `type`; 0 for a value outside the enumeration.
    float GetBonus(TypeBonus type) const {
        // There is no default case, so a compiler can warn when a new TypeBonus value has no case
        // here.
        switch (type) {
            case TypeBonus::BonusDamage:
                return BonusDamage;
            case TypeBonus::BonusAtkRate:
                return BonusAtkRate;
            case TypeBonus::BonusAtkRange:
                return BonusAtkRange;
            case TypeBonus::BonusCritChance:
                return BonusCritChance;
            case TypeBonus::BonusCritDamage:
                return BonusCritDamage;
            case TypeBonus::BonusResourceGenerate:
                return BonusResourceGenerate;
            case TypeBonus::BonusBulletSpd:
                return BonusBulletSpd;
            case TypeBonus::BonusReduceDmgFromMob:
                return BonusReduceDmgFromMob;
            case TypeBonus::BonusReduceCooldown:
                return BonusReduceCooldown;
            case TypeBonus::BonusGoldFromBattle:
                return BonusGoldFromBattle;
            case TypeBonus::BonusMaxHP:
                return BonusMaxHP;
        }
        // Reached when no case matches, for example with a TypeBonus cast from an out-of-range
        // integer.
        return 0.0f;
    }
};

}  // namespace TemplateSystems
