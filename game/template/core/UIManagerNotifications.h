#pragma once
#include "engine/core/Event.h"
#include "game/template/core/GameState.h"

namespace UISystems {

// The screen controller's class-wide side: the current screen, the notifications it raises and
// the hooks that drive it. Declared apart from UIManager so that the gameplay below the screens
// subscribes to them without knowing any screen; UIManager inherits them, so
// UIManager::onResumeGame and UIManagerNotifications::onResumeGame are one notification.
class UIManagerNotifications {
  public:
    // Outlives a reload of the scene.
    static inline GameState gameState = GameState::MENU;

    static bool IsGame() { return gameState == GameState::GAME; }
    static bool IsLevelComplete() { return gameState == GameState::LEVELCOMPLETE; }
    static bool IsGameover() { return gameState == GameState::GAMEOVER; }

    // Notifications.
    static inline Engine::Event<> onPauseGameSet;
    static inline Engine::Event<> onResumeGame;
    static inline Engine::Event<> onMenuSet;
    static inline Engine::Event<> onMenuGameSet;
    static inline Engine::Event<> onMenuPauseSet;
    static inline Engine::Event<> onGameSet;
    static inline Engine::Event<int> onLevelCompleteSet;
    static inline Engine::Event<> onGameoverSet;
    static inline Engine::Event<> onSettingsSet;
    static inline Engine::Event<> onNotiBoxSet;
    static inline Engine::Event<int> onTotorial;
    static inline Engine::Event<int> onCloseTotorial;
    static inline Engine::Event<> onRetryButtonPressed;
    static inline Engine::Event<> onNextLevelButtonPressed;
    static inline Engine::Event<> onLoadGame;

    // Hooks that let code without a reference to the controller drive it (ConfigureDelegates).
    static inline Engine::Event<> setMenuDelegate;
    static inline Engine::Event<> setGameDelegate;
    static inline Engine::Event<int> setLevelCompleteDelegate;
    static inline Engine::Event<> setGameoverDelegate;
    static inline Engine::Event<> setSettingsDelegate;
    static inline Engine::Event<float> updateProgressBarDelegate;
};

}  // namespace UISystems
