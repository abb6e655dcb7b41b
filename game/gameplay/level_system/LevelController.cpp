#include "game/gameplay/level_system/LevelController.h"

#include <array>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Saturating.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/gameplay/characters/CharacterBehaviour.h"
#include "game/gameplay/common/Utils.h"
#include "game/gameplay/core/ClickerController.h"
#include "game/gameplay/core/EquipmentRandomizer.h"
#include "game/gameplay/core/GameManager.h"
#include "game/gameplay/core/GameplayEvents.h"
#include "game/gameplay/core/LevelFlowSeam.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/enemy/EnemyBulletBehavior.h"
#include "game/gameplay/environment/ChapterScenery.h"
#include "game/gameplay/environment/EnvironmentTextureController.h"
#include "game/gameplay/level_system/ActiveRoom.h"
#include "game/gameplay/skills/SkillManager.h"
#include "game/template/core/UIManagerRequests.h"
#include "game/template/progression/DataManager.h"

namespace Korvex::LevelSystem {

using TemplateSystems::DataManager;
using UISystems::UIManagerRequests;

namespace {
// An enemy's death reaches the level from the start of the program, and so does the question
// whether the level is over.
void InstallHooks() {
    LevelFlowSeam::hooks.IsLevelOver = &LevelController::IsLevelOver;
    LevelFlowSeam::hooks.OnEnemyKilled = &LevelController::OnEnemyKilled;
}
[[maybe_unused]] const bool kHooksInstalled = (InstallHooks(), true);
// A reset puts them back as the program starts with them, over any a test put in.
const Engine::ProcessReset kHooksReset("LevelSystem::LevelController hooks",
                                       Engine::ProcessReset::Stage::Users, &InstallHooks);
}  // namespace

void LevelController::Initialise() {
    Engine::SceneObject& root = Engine::World::Current().CreateObject("[LEVEL]");
    Engine::Transform& t = root.GetTransform();
    t.SetPosition(glm::vec3(0.0f));
    t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
    levelRoot = &root;
    isLevelRunning = false;
    levelStarted = false;
    ActiveRoom::Initialise(root);
}

void LevelController::StartGameplay() {
    // Fresh stats and the main hero, then no skills and no combo.
    if (PlayerController::IsInstanceValid()) {
        PlayerController::Instance()->Reload();
    }
    if (SkillManager::IsInstanceValid()) {
        SkillManager::Instance()->Reload();
    }
    if (ClickerController::IsInstanceValid()) {
        ClickerController::Instance()->Reload();
    }
    isLevelRunning = true;
    levelStarted = true;
    levelStartTime = Engine::Clock::Time();
    LoadCurrentLevel();
    // The timer shows the planned length in whole seconds; reaching zero ends nothing.
    GameplayEvents::onLevelTimerSet.Invoke(
        static_cast<float>(currentChapterData.TotalLevelTime() / 1000));
    if (UIManagerRequests* screens = UIManagerRequests::Live()) {
        screens->SetTutorial(0);
    }
}

void LevelController::LoadCurrentLevel() {
    const int chapter = GameManager::IsInstanceValid()
                            ? GameManager::Instance()->CurrentChapterIndex()
                            : currentChapterIndex;
    LoadChapter(chapter);
    StartSpawningEnemies();
}

void LevelController::LoadChapter(int chapterIndex) {
    const LevelData* data = levelsDatabase ? levelsDatabase->GetLevel(chapterIndex) : nullptr;
    if (!data) {
        Engine::Log::Error("[Level Controller] No chapter to load for index " +
                           std::to_string(chapterIndex));
        return;
    }
    currentChapterData = *data;
    currentChapterIndex = chapterIndex;
    ActiveRoom::Setup();
    // The index, not the position in the list, drives the enemies' level.
    ActiveRoom::SetLevelData(currentChapterData, chapterIndex);
    ActiveRoom::ClearEnemies();
    if (EnvironmentTextureController* environment = EnvironmentTextureController::Instance()) {
        environment->ChangeTextureByChapter(chapterIndex);
    }
    ChapterScenery::Show(currentChapterData);
}

void LevelController::StartSpawningEnemies() {
    // Not awaited: the spawning runs on while the level plays.
    ActiveRoom::StartSpawningEnemies(currentChapterData.roundDatas);
}

std::string LevelController::GetCurrentAreaText() {
    return "Chapter " + std::to_string(Engine::SaturatingAdd(currentChapterIndex, 1));
}

void LevelController::OnEnemyKilled(Combat::BaseEnemyBehavior& enemy) {
    // 1. No hero keeps aiming at it.
    for (const auto& hero : PlayerController::LiveCharacters()) {
        if (hero) {
            if (Combat::EnemyDetector* sensor = hero->GetEnemyDetector()) {
                sensor->OnEnemyDied(&enemy);
            }
        }
    }
    // A death after the level's end (area and returning projectiles fly on while paused)
    // neither pays experience nor decides a win again.
    if (!isLevelRunning) {
        return;
    }
    // 2. The kill reward.
    if (PlayerStatsManager* stats = PlayerController::StatsManager()) {
        stats->AddExperienceOnKillEnemy(enemy.Tier());
    }
    // 3. The win check: spawning over and every registered enemy dead.
    ActiveRoom::CheckWinCondition(&LevelController::OnWinLevel);
}

void LevelController::OnWinLevel() {
    if (!isLevelRunning) {
        return;
    }
    isLevelRunning = false;
    // Inside the death of the last enemy, which the spawner has not counted yet.
    Engine::Log::Info("Level won: " + GetCurrentAreaText() + ", " + std::to_string(LevelSeconds()) +
                      " s, kills " + std::to_string(ActiveRoom::EnemyKillCount() + 1) + ", gold " +
                      std::to_string(ActiveRoom::GoldCollect()));
    // The next chapter, the rewards and the gold reach storage in one write: a crash in between
    // must neither lose the win nor pay it twice.
    DataManager::Change change;
    // The level-complete screen resets the HUD's timer: the time played is read before.
    UIManagerRequests* screens = UIManagerRequests::Live();
    const std::string clearTime = screens ? screens->SurvivalTime() : std::string();
    if (GameManager* game = GameManager::IsInstanceValid() ? GameManager::Instance() : nullptr) {
        game->CompleteLevel();
    }
    const std::vector<TemplateSystems::EquipmentInfData> rewards = GetLevelRewards();
    // The chapter's win bonus comes with the gold its zombies dropped.
    const int gold = Engine::SaturatingAdd(ActiveRoom::GoldCollect(), currentChapterData.winCoins);
    if (UIManagerRequests* shown = UIManagerRequests::Live()) {
        shown->ShowLevelWin(GetCurrentAreaText(), currentChapterData.TotalLevelTime() / 1000,
                            clearTime, gold, rewards);
    }
    if (DataManager* store = DataManager::Instance()) {
        store->AddEquipmentIntoBag(rewards);
    }
    DataManager::AddCoins(gold);
    change.Commit();
}

int LevelController::DrawRewardCount() {
    // One item three times in four and two once in four, unless the chapter gives more.
    static const std::vector<float> kWeights{75.0f, 25.0f};
    const std::vector<float>& weights =
        currentChapterData.rewardItems.empty() ? kWeights : currentChapterData.rewardItems;
    return Utils::RandomByWeight(weights) + 1;
}

std::vector<TemplateSystems::EquipmentInfData> LevelController::GetLevelRewards() {
    const int count = DrawRewardCount();
    const DataManager* store = DataManager::Instance();
    const auto* table =
        store && store->EquipmentInfoData() ? &store->EquipmentInfoData()->Data : nullptr;
    return EquipmentRandomizer::GetRandomEquipmentsByRarity(
        table, EquipmentRandomizer::CreateDefaultRates(), count);
}

void LevelController::OnFailLevel() {
    if (!isLevelRunning) {
        return;
    }
    isLevelRunning = false;
    Engine::Log::Info("Level lost: " + GetCurrentAreaText() + ", " +
                      std::to_string(LevelSeconds()) + " s, kills " +
                      std::to_string(ActiveRoom::EnemyKillCount()));
    ActiveRoom::CancelSpawningEnemies();
    if (UIManagerRequests* screens = UIManagerRequests::Live()) {
        screens->ShowLevelLose(GetCurrentAreaText(), currentChapterData.TotalLevelTime() / 1000,
                               ActiveRoom::GoldCollect());
    }
    DataManager::AddCoins(ActiveRoom::GoldCollect());
}

void LevelController::LeaveLevel() {
    isLevelRunning = false;
    ActiveRoom::ClearEnemies();
    // Enemy shots fly on while paused: in flight they could still hit a base that has left.
    if (Engine::World* world = Engine::World::CurrentOrNull()) {
        std::vector<Combat::EnemyBulletBehavior*> shots;
        world->FindAll(shots);
        for (Combat::EnemyBulletBehavior* shot : shots) {
            shot->SelfDestroy();
        }
    }
}

int LevelController::LevelSeconds() {
    return static_cast<int>(Engine::Clock::Time() - levelStartTime);
}

const Engine::ProcessReset LevelController::processReset_("LevelSystem::LevelController",
                                                          Engine::ProcessReset::Stage::Users, [] {
                                                              levelsDatabase.reset();
                                                              levelRoot.Reset();
                                                              currentChapterData = LevelData{};
                                                              currentChapterIndex = 0;
                                                              isLevelRunning = false;
                                                              levelStarted = false;
                                                              levelStartTime = 0.0f;
                                                          });

}  // namespace Korvex::LevelSystem
