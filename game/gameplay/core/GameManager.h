#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/common/ManualSingletonMono.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/extra_components/floating_text/FloatingTextController.h"
#include "game/gameplay/extra_components/particle_system/ParticlesController.h"
#include "game/gameplay/extra_components/upgrades/UpgradesController.h"
#include "game/gameplay/level_system/LevelsDatabase.h"

namespace Korvex {

// The entry point of all gameplay, one per game scene. When first active it subscribes to the
// screen controller's notifications, sets up the gameplay controllers in their fixed order and
// hands over to the screen controller's start-up. It holds the chapter to play, the tuning
// record and the paused flag every moving part of a level reads (pausing is this flag alone;
// the time scale is never changed).
class GameManager : public ManualSingletonMono<GameManager> {
  public:
    // Authored in the scene.
    Engine::Ref<UpgradesController> upgradesController;
    Engine::Ref<ParticlesController> particlesController;
    Engine::Ref<FloatingTextController> floatingTextController;
    std::shared_ptr<const LevelSystem::LevelsDatabase> levelsDatabase;
    std::shared_ptr<const Korvex::GameConfig> gameConfig;

    // The chapter to play, 0-based.
    int CurrentChapterIndex() const { return currentChapterIndex; }
    // True while any screen other than play is shown.
    bool IsGamePaused() const { return isGamePaused; }
    // The one pause query of every moving part of a level (spawning, enemies, weapons,
    // projectiles, the clicker): the live game manager's IsGamePaused, false without one.
    static bool GamePaused() { return instance && instance->isGamePaused; }
    // The live instance's tuning record (the defaults when there is none).
    static const Korvex::GameConfig& GameConfig();

    // A win: the stored chapter advances, then the level-complete screen with three stars.
    void CompleteLevel();
    // A loss (the base's health reached 0): the loss bookkeeping, then the game-over screen. A
    // level ends once: a later call, before the next level starts, does nothing.
    void FailLevel();

  protected:
    void OnFirstActive() override;
    void OnDestroyed() override;

  private:
    void Subscribe();
    void Unsubscribe();
    void NextLevel();
    void LoadLevel();
    void RestartLevel();
    void PauseGame();
    void ResumeGame();
    void InitUIPause();

    int currentChapterIndex = 0;
    bool isGamePaused = false;

    bool subscribed_ = false;
    Engine::Event<>::Subscription menuSubscription_ = 0;
};

}  // namespace Korvex
