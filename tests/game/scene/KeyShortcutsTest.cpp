/*
 * Queues the back key into the built game scene and checks which screen state comes out of it. The
 * key helper also runs the scene for half a second, so a state is read after the key has been
 * handled and the fades have ended. One fixture starts in play; the other passes the
 * returning-player flag and starts on the menu.
 */
#include <gtest/gtest.h>

#include "engine/ui/KeyShortcut.h"
#include "game/scene/GameSceneFixture.h"
#include "game/scene/ScreensBuilder.h"
#include "game/template/core/UIManager.h"

namespace {

using Engine::Ui::KeyShortcut;
using UISystems::GameState;
using UISystems::UIManager;

struct GameKeys : GameSceneFixture {
    explicit GameKeys(bool returningPlayer = false) : GameSceneFixture(returningPlayer) {}
    void Key() {
        KeyShortcut::Queue(Lanehold::ScreensBuilder::kBackKey);
        Seconds(0.5);  // the key, then the screens' fades
    }
};

TEST_F(GameKeys, EscapePausesPlayAndResumesFromThePauseScreen) {
    Seconds(0.5);
    ASSERT_EQ(UIManager::gameState, GameState::GAME);
    Key();
    EXPECT_EQ(UIManager::gameState, GameState::MENUPAUSE);
    Key();
    EXPECT_EQ(UIManager::gameState, GameState::GAME);
}

TEST_F(GameKeys, EscapeClosesTheSettingsOpenedFromThePauseScreen) {
    Seconds(0.5);
    Key();
    UIManager::Instance()->SetSettings();
    Seconds(0.5);
    Key();
    // This checks that the settings were left, not which state follows.
    EXPECT_NE(UIManager::gameState, GameState::SETTINGS);
}

struct MenuKeys : GameKeys {
    MenuKeys() : GameKeys(true) {}
};

TEST_F(MenuKeys, EscapeLeavesTheMenuAloneAndClosesTheShop) {
    Seconds(0.5);
    ASSERT_EQ(UIManager::gameState, GameState::MENU);
    Key();
    EXPECT_EQ(UIManager::gameState, GameState::MENU);

    UIManager::Instance()->SetShop();
    Seconds(0.5);
    ASSERT_TRUE(UIManager::Instance()->shopManager->ActiveSelf());
    // The same key that did nothing on the bare menu now has the shop to close.
    Key();
    EXPECT_FALSE(UIManager::Instance()->shopManager->ActiveSelf());
    EXPECT_EQ(UIManager::gameState, GameState::MENU);
}

}  // namespace
