/*
 * Returns class-level state to its starting values, so that one process can host several runs in
 * turn. That state sits in static members, which outlive any World: flags, instance pointers,
 * event subscriptions, template libraries. The public function resets the engine first, then the
 * tween runner, and hands the screen and start-up statics to two local helpers before clearing
 * gameplay data.
 */
#include "game/ProcessState.h"

#include "engine/core/ProcessState.h"
#include "game/gameplay/characters/HeroTemplateLibrary.h"
#include "game/gameplay/common/HapticFeedbackController.h"
#include "game/gameplay/data/GameContent.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/enemy/EnemyTemplateLibrary.h"
#include "game/gameplay/extra_components/initialiser/FloatingMessage.h"
#include "game/gameplay/extra_components/initialiser/Initialiser.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/Tween.h"
#include "game/gameplay/level_system/ActiveRoom.h"
#include "game/gameplay/level_system/LevelController.h"
#include "game/template/core/Audio_Manager.h"
#include "game/template/core/Global.h"
#include "game/template/core/LoadingSceneManager.h"
#include "game/template/core/UIManager.h"
#include "game/template/core/Vibration_Manager.h"
#include "game/template/progression/DataManager.h"

namespace Lanehold {

namespace {

void ResetScreenController() {
    using UISystems::UIManager;
    // The state is read every frame by the autoplayer: left at GAMEOVER, it would send the next
    // run looking for the game-over screen's button until the state changed.
    UIManager::gameState = UISystems::GameState::MENU;
    UIManager::isInitialized = false;
    UIManager::instance.Reset();
    // Handlers left subscribed would be called by the next run's notifications, though what they
    // were made for has gone. The list holds pointers so that the events themselves are cleared,
    // not copies.
    for (Engine::Event<>* event :
         {&UIManager::onPauseGameSet, &UIManager::onResumeGame, &UIManager::onMenuSet,
          &UIManager::onMenuGameSet, &UIManager::onMenuPauseSet, &UIManager::onGameSet,
          &UIManager::onGameoverSet, &UIManager::onSettingsSet, &UIManager::onNotiBoxSet,
          &UIManager::onRetryButtonPressed, &UIManager::onNextLevelButtonPressed,
          &UIManager::onLoadGame, &UIManager::setMenuDelegate, &UIManager::setGameDelegate,
          &UIManager::setGameoverDelegate, &UIManager::setSettingsDelegate}) {
        event->Clear();
    }
    for (Engine::Event<int>* event :
         {&UIManager::onLevelCompleteSet, &UIManager::onTotorial, &UIManager::onCloseTotorial,
          &UIManager::setLevelCompleteDelegate}) {
        event->Clear();
    }
    UIManager::updateProgressBarDelegate.Clear();
}

// Instance pointers and their initialized flags are reset together: a flag left true would still
// report a service as set up while its pointer is null.
void ResetStartUpServices() {
    Korvex::Initialiser::IsInititalized = false;
    Korvex::Initialiser::IsStartInitialized = false;
    Korvex::Initialiser::InitSettings.reset();
    Korvex::Initialiser::SystemCanvas.Reset();
    Korvex::Initialiser::InitialiserGameObject.Reset();
    Korvex::FloatingMessage::Reset();
    LoadingSceneManager::instance = nullptr;
    Global::instance = nullptr;
    Global::isInitialized = false;
    Audio_Manager::instance = nullptr;
    Audio_Manager::isInitialized = false;
    Vibration_Manager::instance = nullptr;
    Korvex::HapticFeedbackController::_instance = nullptr;
    Korvex::HapticFeedbackController::OnHapticsEnabledChanged.Clear();
}

}  // namespace

void ResetProcessState() {
    Engine::ResetProcessState();

    // The old runner is removed before Init sets up again, so the new start does not meet it.
    Korvex::DGTween::Tween::DestroyObject();
    Korvex::DGTween::Tween::Init(0, 0, 0, false);
    Korvex::DGTween::Ease::Initialise(nullptr);

    ResetScreenController();
    ResetStartUpServices();
    TemplateSystems::DataManager::COINS = 0;
    TemplateSystems::DataManager::CoinsChanged().Clear();

    Korvex::Combat::EnemyTemplateLibrary::Clear();
    Korvex::Combat::HeroTemplateLibrary::Clear();
    Korvex::LevelSystem::LevelController::levelsDatabase.reset();
    // Spawning is cancelled and the listeners are dropped before Setup, so a notification raised
    // there would find no listener from the previous run.
    Korvex::LevelSystem::ActiveRoom::CancelSpawningEnemies();
    Korvex::LevelSystem::ActiveRoom::OnResourceUpdated().Clear();
    Korvex::LevelSystem::ActiveRoom::Setup();

    // The content record goes last: the resets above run while it is still set.
    Korvex::GameContent::SetCurrent(nullptr);
}

}  // namespace Lanehold
