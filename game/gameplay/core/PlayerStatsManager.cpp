/*
 * Keeps the base's health, its level and experience pool, and the stats that skills raise. Kills,
 * passive income and other gains go through AddExperience, which adds to the pool, checks for a
 * level-up and raises OnChangeExperience; a filled level may then open the card screen. Damage and
 * healing go through SetCurrentHealth, so the health they leave stays within its bounds. The two
 * regeneration routines loop endlessly on the members of this object, which therefore has to
 * outlive them. InitializeStats puts everything back for a new level without touching the
 * routines.
 */
#include "game/gameplay/core/PlayerStatsManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/routine/Waits.h"
#include "game/gameplay/common/Utils.h"
#include "game/gameplay/core/LevelFlowSeam.h"
#include "game/template/core/UIManagerNotifications.h"
#include "game/template/core/UIManagerRequests.h"
#include "game/template/core/Vibration_Manager.h"

namespace Korvex {

PlayerStatsManager::PlayerStatsManager(PlayerStatsData data) : statsData(std::move(data)) {
    InitializeStats();
}

void PlayerStatsManager::SetCurrentHealth(float value) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow; with a negative maxHealth the health becomes 0.
    currentHealth = std::clamp(value, 0.0f, std::max(maxHealth, 0.0f));
    OnChangeStats.Invoke();
}

void PlayerStatsManager::InitializeStats() {
    level = statsData.InitialLevel();
    currentExperience = statsData.InitialExperience();
    maxHealth = statsData.InitialMaxHealth();
    currentHealth = statsData.InitialMaxHealth();
    projectileSpeed = statsData.InitialProjectileSpeed();
    cooldownReduction = statsData.InitialCooldownReduction();
    healthRegeneration = statsData.InitialHealthRegeneration();
    skillDuration = statsData.InitialSkillDuration();
    skillRange = statsData.InitialSkillRange();
    attackPower = statsData.InitialAttackPower();
    goldGain = statsData.InitialGoldGain();
    damageReduction = statsData.InitialDamageReduction();
    moveSpeed = statsData.InitialMoveSpeed();
    increaseResourcePerTap = statsData.InitialResourcePerTap();
    autoClick = statsData.InitialAutoClick();
    // The carried part of a tap goes too, or a half tap from the last level would count toward the
    // first raise of this one.
    autoClickFraction = 0;
    resourceOnKill = statsData.InitialResourceOnKill();
    resourceMultiplier = statsData.InitialResourceMultiplier();
    resourcePerSecond = statsData.InitialResourcePerSecond();
    // Both events wait until every field is set, so a listener never reads a mix of old and new
    // values.
    OnChangeStats.Invoke();
    OnChangeExperience.Invoke();
}

void PlayerStatsManager::AddExperience(double amount) {
    currentExperience += amount;
    CheckLevelUp();
}

// The reward is scaled before it enters the pool: 2 per kill with a multiplier of 1.5 adds 3
// experience, and that gain can fill a level like any other.
void PlayerStatsManager::AddExperienceOnKillEnemy(EnemyTier /*tier*/) {
    const float reward = resourceOnKill * resourceMultiplier;
    AddExperience(reward);
}

double PlayerStatsManager::GetExperienceRequiredForNextLevel() const {
    const GameConfig& config = LevelFlowSeam::GameConfig();
    // The level being worked toward is passed, not the current one, so level 0 asks for 1. The
    // saturating add keeps the largest level from overflowing.
    return Utils::CalculateExpForNextLevel(Engine::SaturatingAdd(level, 1), config.baseExperience,
                                           config.factorGrowthExperience);
}

bool PlayerStatsManager::SpendExperience(double amount) {
    // An amount equal to the whole pool is accepted and leaves 0. Spending never lowers the level,
    // only the progress toward the next one.
    if (amount > currentExperience) {
        return false;
    }
    currentExperience -= amount;
    OnChangeExperience.Invoke();
    return true;
}

void PlayerStatsManager::CheckLevelUp() {
    // One level per gain at most: what is left over converts at the next gain.
    const double required = GetExperienceRequiredForNextLevel();
    if (currentExperience >= required) {
        // With 250 in the pool and 100 required, one level is gained and 150 stays, to be measured
        // against the new level's requirement at the next gain.
        currentExperience -= required;
        level = Engine::SaturatingAdd(level, 1);
        HandleLevelUp();
    }
    // Raised even when no level was gained, since the pool itself has changed.
    OnChangeExperience.Invoke();
}

void PlayerStatsManager::HandleLevelUp() {
    // The cards are offered only over a level being played. Experience keeps arriving in the
    // menus, on the end screens and on the card screen itself (the passive income runs while
    // paused); a level gained there counts, but throwing the cards over those screens would
    // leave the player in a paused level they never chose, so nothing is shown and nothing is
    // owed later.
    UISystems::UIManagerRequests* screens = UISystems::UIManagerRequests::Live();
    if (screens != nullptr && UISystems::UIManagerNotifications::IsGame()) {
        screens->SetMenuGame();
    }
}

void PlayerStatsManager::UpdateStat(StatType type, float value) {
    switch (type) {
        case StatType::ProjectileSpeed:
            projectileSpeed += value;
            break;
        case StatType::CooldownReduction:
            cooldownReduction += value;
            break;
        case StatType::HealthRegeneration:
            healthRegeneration += value;
            break;
        case StatType::SkillDuration:
            skillDuration += value;
            break;
        case StatType::MaxHealth:
            // Scaling both values keeps the health ratio: 50 of 100 raised by 0.2 becomes 60 of
            // 120.
            maxHealth *= 1 + value;
            currentHealth *= 1 + value;
            break;
        case StatType::SkillRange:
            skillRange += value;
            break;
        case StatType::AttackPower:
            attackPower += value;
            break;
        case StatType::GoldGain:
            goldGain += value;
            break;
        case StatType::DamageReduction:
            damageReduction += value;
            break;
        case StatType::MoveSpeed:
            moveSpeed += value;
            break;
        case StatType::ResourcePerTap:
            increaseResourcePerTap += value;
            break;
        case StatType::AutoClick: {
            // Skills raise it in fractions (0.5 a level): what a raise leaves below a whole
            // tap is kept for the next one instead of being cut off each time.
            const float total = static_cast<float>(autoClick) + autoClickFraction + value;
            // From 0 taps, a raise of 0.5 gives a total of 0.5, stored as 0 taps and a 0.5
            // remainder; the next 0.5 brings the total to 1, stored as 1 tap and no remainder.
            autoClick = Engine::SaturatingCast<int32_t>(total);
            autoClickFraction = total - static_cast<float>(autoClick);
            break;
        }
        case StatType::ResourceOnKill:
            resourceOnKill += value;
            break;
        case StatType::ResourceMultiplier:
            resourceMultiplier += value;
            break;
        case StatType::ResourcePerSecond:
            resourcePerSecond += value;
            break;
        default:
            Engine::Log::Error("Stat type not found: " + DescribeStatType(type));
            // Leaves before the event below, as no stat has changed.
            return;
    }
    OnChangeStats.Invoke();
}

// Keeps the missing amount rather than the ratio: 80 of 100 plus 50 becomes 130 of 150, still 20
// short.
void PlayerStatsManager::AddMaxHealth(float value) {
    maxHealth += value;
    currentHealth += value;
    OnChangeStats.Invoke();
}

void PlayerStatsManager::Heal(float amount) {
    SetCurrentHealth(currentHealth + amount);
    OnChangeStats.Invoke();
}

void PlayerStatsManager::TakeDamage(float amount) {
    // A reduction of 0.25 turns a hit of 20 into 15. The clamp stops a larger hit at 0, and
    // listeners hear of the new health before the level is failed below.
    SetCurrentHealth(currentHealth - (1 - damageReduction) * amount);
    if (currentHealth <= 0) {
        LevelFlowSeam::FailLevel();
        return;
    }
    if (Vibration_Manager* vibration = Vibration_Manager::instance) {
        vibration->Vibrate(Engine::HapticType::LightImpact);
    }
    OnChangeStats.Invoke();
}

Engine::Routine PlayerStatsManager::RegenerateHealthOverTime() {
    for (;;) {
        if (healthRegeneration > 0 && currentHealth < maxHealth) {
            Heal(healthRegeneration * maxHealth);
        }
        // Waiting stays outside the condition, so the loop also suspends when there is nothing to
        // heal; otherwise it would spin without ever giving control back. The stats are read anew
        // on each pass, so a raise counts from the next one.
        co_await Engine::WaitSeconds(5);
    }
}

Engine::Routine PlayerStatsManager::RegenerateResourcePerSecond() {
    for (;;) {
        if (resourcePerSecond > 0) {
            const float income = resourcePerSecond * resourceMultiplier;
            // Going through AddExperience lets passive income fill a level too. The first payment
            // comes as soon as the routine runs, before any wait.
            AddExperience(income);
        }
        co_await Engine::WaitSeconds(1);
    }
}

}  // namespace Korvex
