#include "game/gameplay/core/GameManager.h"

#include <string>
#include <vector>

#include "engine/core/ProcessReset.h"
#include "engine/core/Saturating.h"
#include "game/gameplay/core/ClickerController.h"
#include "game/gameplay/core/GameplayEvents.h"
#include "game/gameplay/core/LevelFlowSeam.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/level_system/ActiveRoom.h"
#include "game/gameplay/level_system/LevelController.h"
#include "game/gameplay/skills/SkillManager.h"
#include "game/template/core/UIManagerNotifications.h"
#include "game/template/core/UIManagerRequests.h"
#include "game/template/progression/DataManager.h"

namespace Korvex {

using LevelSystem::ActiveRoom;
using LevelSystem::LevelController;
using TemplateSystems::DataManager;
using Screens = UISystems::UIManagerNotifications;
using UISystems::UIManagerRequests;

namespace {
// The combat reads the pause flag, the tuning record and the chapter of the live game manager,
// and ends a level whose base fell, from the start of the program.
void InstallHooks() {
    LevelFlowSeam::hooks.GamePaused = &GameManager::GamePaused;
    LevelFlowSeam::hooks.GameConfig = &GameManager::GameConfig;
    LevelFlowSeam::hooks.CurrentChapterIndex = [] {
        return GameManager::IsInstanceValid() ? GameManager::Instance()->CurrentChapterIndex() : 0;
    };
    LevelFlowSeam::hooks.FailLevel = [] {
        if (GameManager* game = GameManager::Instance()) {
            game->FailLevel();
        }
    };
}
[[maybe_unused]] const bool kHooksInstalled = (InstallHooks(), true);
// A reset puts them back as the program starts with them, over any a test put in.
const Engine::ProcessReset kHooksReset("Korvex::GameManager hooks",
                                       Engine::ProcessReset::Stage::Users, &InstallHooks);
}  // namespace

const Korvex::GameConfig& GameManager::GameConfig() {
    static const Korvex::GameConfig defaults;
    if (instance && instance->gameConfig) {
        return *instance->gameConfig;
    }
    return defaults;
}

void GameManager::OnFirstActive() {
    if (!IsTheInstance()) {
        return;
    }
    // 1. The screen controller's notifications, added to what they already hold.
    Subscribe();

    // 2. The controllers, in this order.
    if (upgradesController) {
        upgradesController->Initialise();
    }
    if (particlesController) {
        particlesController->Initialise();
    }
    if (floatingTextController) {
        floatingTextController->Inititalise();
    }
    LevelController::levelsDatabase = levelsDatabase;
    LevelController::Initialise();
    // The player controller before the clicker, which binds to the stats it makes.
    if (PlayerController::IsInstanceValid()) {
        PlayerController::Instance()->Initialise();
    }
    if (ClickerController::IsInstanceValid()) {
        ClickerController::Instance()->Initialize();
    }
    if (SkillManager::IsInstanceValid()) {
        SkillManager::Instance()->Initialize();
    }

    // 3. The screen controller's start-up: the very first launch goes straight into the stored
    // chapter (through onLoadGame), any later one shows the menu.
    if (UIManagerRequests* screens = UIManagerRequests::Live()) {
        screens->OnStart();
    }
}

// Member handlers of a component are bound to its life: even a copy destroyed without this
// removal is never called back.
void GameManager::Subscribe() {
    Screens::onRetryButtonPressed.Add(this, &GameManager::RestartLevel);
    // A win has stored the next chapter already: Next plays it.
    Screens::onNextLevelButtonPressed.Add(this, &GameManager::LoadLevel);
    Screens::onMenuPauseSet.Add(this, &GameManager::InitUIPause);
    Screens::onPauseGameSet.Add(this, &GameManager::PauseGame);
    Screens::onResumeGame.Add(this, &GameManager::ResumeGame);
    // Leaving a level through the menu clears its enemies and ends it.
    menuSubscription_ = Screens::onMenuSet.Add(Life(), [] { LevelController::LeaveLevel(); });
    Screens::onLoadGame.Add(this, &GameManager::LoadLevel);
    subscribed_ = true;
}

void GameManager::Unsubscribe() {
    if (!subscribed_) {
        return;
    }
    Screens::onRetryButtonPressed.Remove(this, &GameManager::RestartLevel);
    Screens::onNextLevelButtonPressed.Remove(this, &GameManager::LoadLevel);
    Screens::onMenuPauseSet.Remove(this, &GameManager::InitUIPause);
    Screens::onPauseGameSet.Remove(this, &GameManager::PauseGame);
    Screens::onResumeGame.Remove(this, &GameManager::ResumeGame);
    Screens::onMenuSet.Remove(menuSubscription_);
    Screens::onLoadGame.Remove(this, &GameManager::LoadLevel);
    subscribed_ = false;
}

void GameManager::OnDestroyed() {
    const bool wasInstance = IsTheInstance();
    ManualSingletonMono<GameManager>::OnDestroyed();
    if (!wasInstance) {
        return;
    }
    Unsubscribe();
    ActiveRoom::CancelSpawningEnemies();
}

void GameManager::CompleteLevel() {
    NextLevel();
    if (UIManagerRequests* screens = UIManagerRequests::Live()) {
        screens->SetLevelComplete(3);
    }
}

void GameManager::FailLevel() {
    // Enemy projectiles fly on while paused: a hit after the level's end must not end it again.
    if (!LevelController::IsLevelRunning()) {
        return;
    }
    LevelController::OnFailLevel();
    if (UIManagerRequests* screens = UIManagerRequests::Live()) {
        screens->SetGameover();
    }
}

void GameManager::NextLevel() {
    // A stored chapter can be any int; past the last one a random chapter plays.
    currentChapterIndex = Engine::SaturatingAdd(currentChapterIndex, 1);
    if (DataManager* store = DataManager::Instance()) {
        store->SaveLevel(currentChapterIndex);
    }
}

void GameManager::LoadLevel() {
    if (DataManager* store = DataManager::Instance()) {
        currentChapterIndex = store->GetLevel();
    }
    LevelController::StartGameplay();
}

void GameManager::RestartLevel() {
    LoadLevel();
}

void GameManager::PauseGame() {
    isGamePaused = true;
    GameplayEvents::onLevelPaused.Invoke(true);
}

void GameManager::ResumeGame() {
    isGamePaused = false;
    GameplayEvents::onLevelPaused.Invoke(false);
}

void GameManager::InitUIPause() {
    std::vector<std::string> idHeros;
    std::vector<std::string> idSkills;
    if (SkillManager::IsInstanceValid()) {
        const SkillManager& skills = *SkillManager::Instance();
        for (const SkillSpec* learned : skills.GetListSkillWithType(AbilityType::Hero)) {
            idHeros.push_back(learned->skillData->Id);
        }
        for (const SkillSpec* learned : skills.GetListSkillWithType(AbilityType::Passive)) {
            idSkills.push_back(learned->skillData->Id);
        }
    }
    if (UIManagerRequests* screens = UIManagerRequests::Live()) {
        screens->ShowPauseSummary(idHeros, idSkills);
    }
}

}  // namespace Korvex
