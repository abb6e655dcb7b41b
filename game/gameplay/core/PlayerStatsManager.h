#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "game/gameplay/data/PlayerStatsData.h"
#include "game/gameplay/data/StatType.h"
#include "game/gameplay/enemy/EnemyTier.h"

namespace Korvex {

// Everything about the player's base during a level: health, level and experience, and the
// fifteen stats that skills raise. Taps, kills and the passive income all feed the one
// experience pool; every filled level asks for the skill cards. A plain object: the player
// controller owns one per game scene, starts its two routines on its own object (so the manager
// must outlive that object's routines) and resets it at every level start.
class PlayerStatsManager {
  public:
    // Raised whenever the experience or the level may have changed.
    Engine::Event<> OnChangeExperience;
    // Raised whenever the health or a stat may have changed; often twice per change.
    Engine::Event<> OnChangeStats;

    explicit PlayerStatsManager(PlayerStatsData data = {});

    int32_t Level() const { return level; }
    double CurrentExperience() const { return currentExperience; }

    float CurrentHealth() const { return currentHealth; }
    // Kept within [0, maxHealth]; raises OnChangeStats.
    void SetCurrentHealth(float value);

    // Back to the data's initial values; raises OnChangeStats, then OnChangeExperience.
    void InitializeStats();

    void AddExperience(double amount);
    // The kill reward does not depend on the tier.
    void AddExperienceOnKillEnemy(EnemyTier tier);
    // round(baseExperience × factorGrowthExperience^Level) of GameManager::GameConfig(). Throws
    // std::invalid_argument ("Level must be at least 1.") for a level below 0.
    double GetExperienceRequiredForNextLevel() const;
    // Takes `amount` when there is that much; false (nothing changes) otherwise.
    bool SpendExperience(double amount);

    // Raises one stat by `value` (MaxHealth scales both health values by 1 + value); raises
    // OnChangeStats. Heal, GetGold and unknown values log an error and change nothing.
    void UpdateStat(StatType type, float value);
    // Both maximum and current health grow by `value`, without clamping.
    void AddMaxHealth(float value);
    void Heal(float amount);
    // (1 − damageReduction) × amount off the health; at 0 the game manager fails the level.
    void TakeDamage(float amount);

    // Endless: heals healthRegeneration × maxHealth every 5 s of game time while hurt (the first
    // step at once).
    Engine::Routine RegenerateHealthOverTime();
    // Endless: pays resourcePerSecond × resourceMultiplier experience every 1 s of game time.
    Engine::Routine RegenerateResourcePerSecond();

    float projectileSpeed = 1;
    float cooldownReduction = 1;
    float healthRegeneration = 0;
    float skillDuration = 1;
    float maxHealth = 100;
    float skillRange = 1;
    float attackPower = 1;
    float goldGain = 1;
    float damageReduction = 0;
    float moveSpeed = 1;
    float increaseResourcePerTap = 1;
    int32_t autoClick = 0;
    float resourceOnKill = 1;
    float resourceMultiplier = 1;
    float resourcePerSecond = 0;

    PlayerStatsData statsData;

  private:
    void CheckLevelUp();
    void HandleLevelUp();

    int32_t level = 0;
    double currentExperience = 0;
    // The part of the auto-click raises below a whole tap (autoClick holds the whole taps).
    float autoClickFraction = 0;
    float currentHealth = 0;
};

}  // namespace Korvex
