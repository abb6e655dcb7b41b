#include "game/template/core/GameState.h"

#include <array>

namespace UISystems {

namespace {
constexpr std::array<std::string_view, GameStateCount> kNames = {
    "MENU",     "MENUGAME", "GAME",    "MENUPAUSE", "LEVELCOMPLETE", "GAMEOVER",
    "SETTINGS", "SHOP",     "NOTIBOX", "TUTORIAL",  "LOADING",       "REWARDITEM",
};
}  // namespace

std::string_view ToString(GameState state) {
    const auto i = static_cast<int32_t>(state);
    return i >= 0 && i < GameStateCount ? kNames[i] : std::string_view{};
}

}  // namespace UISystems
