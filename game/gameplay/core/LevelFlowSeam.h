#pragma once
#include "game/gameplay/data/GameConfig.h"

namespace Korvex {

namespace Combat {
class BaseEnemyBehavior;
}

// What the combat asks of the level flow above it (the game manager's pause flag, tuning record
// and chapter; whether the level is over) and what it tells it (an enemy killed, its body done
// with, the base fallen), without knowing it. The level flow installs each hook where it is
// defined, as the program starts, and never takes one back: a hook reaches class-wide state or
// the live instance, never a pointer that can outlive its object. Unset, a hook reads as no
// level at all: nothing paused, the default tuning record, chapter 0, nothing over, nobody told.
class LevelFlowSeam {
  public:
    struct Hooks {
        bool (*GamePaused)();
        const Korvex::GameConfig& (*GameConfig)();
        int (*CurrentChapterIndex)();
        void (*FailLevel)();
        bool (*IsLevelOver)();
        void (*OnEnemyKilled)(Combat::BaseEnemyBehavior& enemy);
        void (*HandleEnemyDied)(Combat::BaseEnemyBehavior& enemy);
    };
    // All none until installed.
    static inline Hooks hooks{};

    static bool GamePaused() { return hooks.GamePaused && hooks.GamePaused(); }
    static const Korvex::GameConfig& GameConfig() {
        static const Korvex::GameConfig defaults;
        return hooks.GameConfig ? hooks.GameConfig() : defaults;
    }
    static int CurrentChapterIndex() {
        return hooks.CurrentChapterIndex ? hooks.CurrentChapterIndex() : 0;
    }
    static void FailLevel() {
        if (hooks.FailLevel) {
            hooks.FailLevel();
        }
    }
    static bool IsLevelOver() { return hooks.IsLevelOver && hooks.IsLevelOver(); }
    static void OnEnemyKilled(Combat::BaseEnemyBehavior& enemy) {
        if (hooks.OnEnemyKilled) {
            hooks.OnEnemyKilled(enemy);
        }
    }
    static void HandleEnemyDied(Combat::BaseEnemyBehavior& enemy) {
        if (hooks.HandleEnemyDied) {
            hooks.HandleEnemyDied(enemy);
        }
    }
};

}  // namespace Korvex
