/*
 * Connects the player's stats to the game through static hooks: kills add experience, and damage
 * to the base goes to TakeDamage. OnCreate installs these links, OnFirstActive starts the two
 * regeneration routines and subscribes the reset for retry and load, and OnDestroyed takes the
 * subscriptions out again.
 */
#include "game/scene/StandInPlayerBase.h"

#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/level_system/LevelController.h"
#include "game/gameplay/skills/PlayerControllerSeam.h"
#include "game/template/core/UIManager.h"

namespace Lanehold {

using Korvex::PlayerControllerSeam;
using Korvex::Combat::BaseEnemyBehavior;
using Korvex::LevelSystem::LevelController;
using UISystems::UIManager;

void StandInPlayerBase::OnCreate() {
    // Made at creation, so the tap clicker finds them when the game manager starts up.
    PlayerControllerSeam::Hooks hooks;
    // The hooks hold this plain pointer, so stats_ has to outlive them; OnDestroyed removes them
    // while it still exists.
    Korvex::PlayerStatsManager* stats = stats_.get();
    hooks.StatsManager = [stats] { return stats; };
    PlayerControllerSeam::Install(std::move(hooks));
    kills_ = LevelController::experienceOnKillHook.Add(
        [stats](EnemyTier tier) { stats->AddExperienceOnKillEnemy(tier); });
    hits_ =
        BaseEnemyBehavior::damageBaseHook.Add([stats](float damage) { stats->TakeDamage(damage); });
}

void StandInPlayerBase::OnFirstActive() {
    StartRoutine(stats_->RegenerateHealthOverTime());
    StartRoutine(stats_->RegenerateResourcePerSecond());
    // After the game manager's own handlers: the level has started when the stats reset.
    const Engine::Ref<StandInPlayerBase> self(this);
    const auto reset = [self] {
        if (self) {
            self->ResetForLevel();
        }
    };
    retry_ = UIManager::onRetryButtonPressed.Add(reset);
    load_ = UIManager::onLoadGame.Add(reset);
}

void StandInPlayerBase::ResetForLevel() {
    stats_->InitializeStats();
}

void StandInPlayerBase::OnDestroyed() {
    UIManager::onRetryButtonPressed.Remove(retry_);
    UIManager::onLoadGame.Remove(load_);
    LevelController::experienceOnKillHook.Remove(kills_);
    BaseEnemyBehavior::damageBaseHook.Remove(hits_);
    // Clears the seam only while it still hands out these stats, so that hooks installed later by
    // another object stay in place.
    if (PlayerControllerSeam::StatsManager() == stats_.get()) {
        PlayerControllerSeam::Clear();
    }
}

}  // namespace Lanehold
