/*
 * Looks a screen state's name up in a constant table whose entries follow the enum's numeric
 * order, from MENU at 0 to REWARDITEM at 11.
 */
#include "game/template/core/GameState.h"

#include "engine/core/EnumNames.h"

namespace UISystems {

namespace {
constexpr Engine::EnumNames<GameState, GameStateCount> kNames(
    {"MENU", "MENUGAME", "GAME", "MENUPAUSE", "LEVELCOMPLETE", "GAMEOVER", "SETTINGS", "SHOP",
     "NOTIBOX", "TUTORIAL", "LOADING", "REWARDITEM"});
}  // namespace

std::string_view ToString(GameState state) {
    return kNames.Name(state);
}

}  // namespace UISystems
