#pragma once
#include <cstdint>
#include <string_view>

namespace UISystems {

// The screen the screen controller shows (UIManager::GameState).
enum class GameState : int32_t {
    MENU = 0,
    MENUGAME = 1,
    GAME = 2,
    MENUPAUSE = 3,
    LEVELCOMPLETE = 4,
    GAMEOVER = 5,
    SETTINGS = 6,
    SHOP = 7,
    NOTIBOX = 8,
    TUTORIAL = 9,
    LOADING = 10,
    REWARDITEM = 11,
};

inline constexpr int32_t GameStateCount = 12;

// The value's own name; empty for a value outside the enum.
std::string_view ToString(GameState state);

}  // namespace UISystems
