#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/enemy/EnemyTier.h"
#include "game/gameplay/level_system/LevelData.h"
#include "game/gameplay/level_system/LevelsDatabase.h"
#include "game/template/progression/EquipmentInfData.h"

namespace Korvex::Combat {
class BaseEnemyBehavior;
}

namespace Korvex::LevelSystem {

// Runs one level: loads a chapter into the wave spawner, starts it, relays enemy deaths to the
// heroes, the experience and the win check, and credits the rewards of a win or a loss.
// Class-wide state only. A level ends once: after its win or its loss, later deaths and hits
// on the base change nothing until the next level starts.
class LevelController {
  public:
    // Handed over by the game manager during its set-up.
    static inline std::shared_ptr<const LevelsDatabase> levelsDatabase;

    // Once per game scene: the level root "[LEVEL]" at the origin, and the spawner on it.
    static void Initialise();
    // Resets the base, the skills and the tapping, loads the chapter to play, starts spawning
    // and shows the first tutorial step.
    static void StartGameplay();
    // One chapter's data into this class and the spawner; an index outside the chapter list
    // plays a random chapter, scaled by the index.
    static void LoadChapter(int chapterIndex);
    // Starts the spawner on the loaded chapter's rounds and returns at once.
    static void StartSpawningEnemies();
    // "Chapter {0}" with the loaded chapter's number (index + 1).
    static std::string GetCurrentAreaText();
    // One enemy death, before the spawner's own bookkeeping of it.
    static void OnEnemyKilled(Combat::BaseEnemyBehavior& enemy);
    // The loss: spawning stops and the gold collected is credited.
    static void OnFailLevel();
    // The level is left through the menu: it ends there. Spawning stops, every enemy goes back
    // to the pool and every enemy shot in flight to its own; hits on the base no longer count
    // and the level can no longer be won or lost. The heroes stay until the next level start.
    static void LeaveLevel();

    static const LevelData& CurrentChapterData() { return currentChapterData; }
    static int CurrentChapterIndex() { return currentChapterIndex; }
    static Engine::SceneObject* LevelRoot() { return levelRoot.Get(); }
    // A level has started and has been neither won nor lost.
    static bool IsLevelRunning() { return isLevelRunning; }
    // A level was started and has ended (won, lost or left); false before the first one.
    static bool IsLevelOver() { return levelStarted && !isLevelRunning; }
    // How many equipment items a win gives: 1 three times in four, 2 once in four.
    static int DrawRewardCount();

  private:
    static void LoadCurrentLevel();
    // Whole seconds of game time since the level started.
    static int LevelSeconds();
    static void OnWinLevel();
    static std::vector<TemplateSystems::EquipmentInfData> GetLevelRewards();

    static inline Engine::Ref<Engine::SceneObject> levelRoot;
    static inline LevelData currentChapterData;
    static inline int currentChapterIndex = 0;
    static inline bool isLevelRunning = false;
    static inline bool levelStarted = false;
    // Game time at the start of the level, for its length at the end.
    static inline float levelStartTime = 0.0f;
    // Every class-wide value above as a fresh process has it (see Engine::ProcessReset).
    static const Engine::ProcessReset processReset_;
};

}  // namespace Korvex::LevelSystem
