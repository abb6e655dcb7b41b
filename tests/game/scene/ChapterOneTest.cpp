// Chapter 1 played by its heroes alone, headless, on one seed: the main hero cannot hold it on
// its own, nor can the two heroes chapter 1 offers (the Archer and the Mage) as they are first
// summoned; with both raised to their last weapon stage, as a player who keeps tapping raises
// them, it is won with every enemy shot down (no booming zombie reaches the base).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/Clock.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/enemy/BoomingEnemyBehavior.h"
#include "game/gameplay/level_system/ActiveRoom.h"
#include "game/gameplay/level_system/LevelController.h"
#include "game/template/core/UIManager.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace {

using Korvex::HeroeType;
using Korvex::PlayerController;
using Korvex::Combat::BoomingEnemyBehavior;
using Korvex::LevelSystem::ActiveRoom;
using Korvex::LevelSystem::LevelController;
using UISystems::GameState;
using UISystems::UIManager;

constexpr uint64_t kSeed = 3;

struct Outcome {
    bool won = false;
    bool lost = false;
    int kills = 0;
    float seconds = 0;
    int explosions = 0;  // booming zombies that reached the base
    float lowestHealth = 0;
};

struct ChapterOne : GameSceneFixture {
    ChapterOne() : GameSceneFixture(false, kSeed) {}

    Outcome Play(std::vector<HeroeType> summoned, int upgrades = 0) {
        for (HeroeType type : summoned) {
            PlayerController::Instance()->SpawnCharacter(type);
            for (int i = 0; i < upgrades; ++i) {
                PlayerController::Instance()->UpgradeCharacter(type);
            }
        }
        Outcome outcome;
        outcome.lowestHealth = PlayerController::StatsManager()->CurrentHealth();
        // A booming zombie hits the base while it is attacking and before it dies.
        PlayerController::StatsManager()->OnChangeStats.Add([&outcome] {
            outcome.lowestHealth =
                std::min(outcome.lowestHealth, PlayerController::StatsManager()->CurrentHealth());
            for (auto* enemy : ActiveRoom::GetAliveEnemies()) {
                if (dynamic_cast<BoomingEnemyBehavior*>(enemy) && enemy->IsAttacking()) {
                    ++outcome.explosions;
                }
            }
        });
        const float start = Engine::Clock::Time();
        for (int frame = 0; frame < 60 * 420 && LevelController::IsLevelRunning(); ++frame) {
            loop.RunFrame();
        }
        outcome.won = UIManager::gameState == GameState::LEVELCOMPLETE;
        outcome.lost = UIManager::gameState == GameState::GAMEOVER;
        outcome.kills = ActiveRoom::EnemyKillCount();
        outcome.seconds = Engine::Clock::Time() - start;
        std::printf(
            "chapter 1 with %zu summoned: %s after %.0f s, kills %d, explosions %d, lowest "
            "health %.0f of %.0f\n",
            summoned.size(), outcome.won ? "won" : (outcome.lost ? "lost" : "running"),
            outcome.seconds, outcome.kills, outcome.explosions, outcome.lowestHealth,
            PlayerController::StatsManager()->maxHealth);
        return outcome;
    }
};

TEST_F(ChapterOne, TheMainHeroAloneCannotHoldIt) {
    const Outcome outcome = Play({});
    EXPECT_TRUE(outcome.lost);
    EXPECT_GT(outcome.kills, 0) << "the main hero shoots";
}

TEST_F(ChapterOne, TheArcherAndTheMageAsFirstSummonedCannotHoldIt) {
    const Outcome outcome = Play({HeroeType::Archer, HeroeType::Mage});
    EXPECT_TRUE(outcome.lost);
}

TEST_F(ChapterOne, TheMainHeroWithTheArcherAndTheMageAtTheirLastStageWinsItByShootingEveryEnemy) {
    const Outcome outcome = Play({HeroeType::Archer, HeroeType::Mage}, 4);
    EXPECT_TRUE(outcome.won);
    EXPECT_EQ(outcome.explosions, 0);
    EXPECT_EQ(PlayerController::Instance()->Characters().size(), 3u);
}

}  // namespace
