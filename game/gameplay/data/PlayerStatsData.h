/*
 * A plain record of starting stats: each field carries a default, and a const getter beside it
 * returns a copy.
 */
#pragma once
#include <cstdint>

namespace Korvex {

// The base's values at the start of every level (content/player_stats.json). Read-only once
// loaded; the fields are public for the loader, the properties are what the game reads.
struct PlayerStatsData {
    // A record that nothing has filled in is already usable: max health is 100, while
    // regeneration, damage reduction, auto click, resource per second and experience are 0 and the
    // rest are 1.
    float initialMaxHealth = 100;
    float initialProjectileSpeed = 1;
    float initialCooldownReduction = 1;
    float initialHealthRegeneration = 0;
    float initialSkillDuration = 1;
    float initialSkillRange = 1;
    float initialAttackPower = 1;
    float initialGoldGain = 1;
    float initialDamageReduction = 0;
    float initialMoveSpeed = 1;
    float initialResourcePerTap = 1;
    int32_t initialAutoClick = 0;
    float initialResourceOnKill = 1;
    float initialResourceMultiplier = 1;
    float initialResourcePerSecond = 0;
    int32_t initialLevel = 1;
    // A double counts in whole steps up to 2^53, where a float already skips whole numbers above
    // 16777216.
    double initialExperience = 0;

    // The getters return the stored number as it is, with no clamping or range check, so a bad
    // value has to be stopped before it gets here.
    float InitialMaxHealth() const { return initialMaxHealth; }
    float InitialProjectileSpeed() const { return initialProjectileSpeed; }
    float InitialCooldownReduction() const { return initialCooldownReduction; }
    float InitialHealthRegeneration() const { return initialHealthRegeneration; }
    float InitialSkillDuration() const { return initialSkillDuration; }
    float InitialSkillRange() const { return initialSkillRange; }
    float InitialAttackPower() const { return initialAttackPower; }
    float InitialGoldGain() const { return initialGoldGain; }
    float InitialDamageReduction() const { return initialDamageReduction; }
    float InitialMoveSpeed() const { return initialMoveSpeed; }
    float InitialResourcePerTap() const { return initialResourcePerTap; }
    int32_t InitialAutoClick() const { return initialAutoClick; }
    float InitialResourceOnKill() const { return initialResourceOnKill; }
    float InitialResourceMultiplier() const { return initialResourceMultiplier; }
    float InitialResourcePerSecond() const { return initialResourcePerSecond; }
    int32_t InitialLevel() const { return initialLevel; }
    double InitialExperience() const { return initialExperience; }
};

}  // namespace Korvex
