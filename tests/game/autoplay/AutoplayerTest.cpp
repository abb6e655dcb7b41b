#include "game/autoplay/Autoplayer.h"
#include "game/scene/LoadingScene.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "game/autoplay/AutoplayReport.h"
#include "game/autoplay/AutoplaySession.h"
#include "game/gameplay/level_system/LevelController.h"
#include "game/gameplay/skills/SkillManager.h"
#include "game/gameplay/utils/NumberText.h"
#include "game/template/core/UIManager.h"
#include "game/template/menu/TabMenu.h"
#include "game/template/screens/UIGameCtr.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace {

using Korvex::SkillManager;
using Korvex::LevelSystem::LevelController;
using UISystems::GameState;
using UISystems::UIManager;

// How often a button was clicked by the pointer dispatch.
struct ClickCount {
    explicit ClickCount(Engine::SceneObject* object) {
        EXPECT_NE(object, nullptr);
        if (object) {
            object->GetComponent<Engine::Ui::Button>()->Clicked().Add([this] { ++count; });
        }
    }
    int count = 0;
};

struct AutoplayerTest : GameSceneFixture {
    Engine::SceneObject* Find(const char* screen, const char* name) {
        Engine::SceneObject* parent = world.FindObject(screen);
        return parent ? parent->FindDescendant(name) : nullptr;
    }
};

TEST_F(AutoplayerTest, OneLevelIsPlayedThroughPointerPressesOnTheRealButtons) {
    Lanehold::AutoplaySession session(world, 5.0);
    Lanehold::Autoplayer& player = *session.Player();
    ClickCount taps(world.FindObject("Tap Button"));
    ClickCount pause(Find("GAME", "Pause Button"));
    ClickCount resume(Find("MENUPAUSE", "Resume Button"));
    ClickCount nextAfterWin(Find("LEVELCOMPLETE", "Next Button"));
    ClickCount homeAfterWin(Find("LEVELCOMPLETE", "Home Button"));
    ClickCount homeAfterLoss(Find("GAMEOVER", "Home Button"));
    ClickCount play(Find("MENU", "Play Button"));
    // The next button is pressed once its entrance has ended, 1.4 s after the win at least.
    double wonAt = -1, nextAt = -1;
    UIManager::onLevelCompleteSet.Add([&](int) { wonAt = Engine::Clock::TimeExact(); });
    Find("LEVELCOMPLETE", "Next Button")->GetComponent<Engine::Ui::Button>()->Clicked().Add([&] {
        nextAt = Engine::Clock::TimeExact();
    });

    // Until the first level has ended and the next one has begun from the menu.
    for (int i = 0; i < 400 * 60 && player.Levels().size() < 2; ++i) {
        loop.RunFrame();
    }
    ASSERT_EQ(player.Levels().size(), 2u);
    const Lanehold::Autoplayer::LevelPlayed& level = player.Levels()[0];
    EXPECT_EQ(level.chapter, 1);
    ASSERT_TRUE(level.result == "won" || level.result == "lost") << level.result;

    // Every tap that counted was a click of the tap button; a press sent in the frame a
    // screen came over it lands on that screen instead.
    EXPECT_GT(taps.count, 20);
    EXPECT_LE(taps.count, player.TapsSent());
    EXPECT_GE(taps.count, player.TapsSent() - 4 * static_cast<int>(player.Levels().size()));
    // Every skill came from a card clicked on the card screen.
    int learnedLevels = 0;
    for (const auto& [id, skillLevel] : level.skills) {
        learnedLevels += skillLevel;
    }
    EXPECT_GT(learnedLevels, 0);
    EXPECT_EQ(learnedLevels, player.CardsPicked());
    // Three cards an offer, and one offer for each level gained.
    EXPECT_EQ(level.cardsOffered, 3 * (level.playerLevel - 1));
    // One look at the pause screen in the level, and back to play.
    EXPECT_EQ(pause.count, 1);
    EXPECT_EQ(resume.count, 1);
    EXPECT_EQ(player.PausesTaken(), 1);
    // Without the menus to play, a win goes straight on with next; a loss goes home, then
    // play on the menu.
    EXPECT_EQ(homeAfterWin.count, 0);
    if (level.result == "won") {
        EXPECT_EQ(nextAfterWin.count, 1);
        EXPECT_GE(nextAt - wonAt, 1.4);
        EXPECT_EQ(homeAfterLoss.count + play.count, 0);
    } else {
        EXPECT_EQ(nextAfterWin.count, 0);
        EXPECT_EQ(homeAfterLoss.count, 1);
        EXPECT_EQ(play.count, 1);
    }
    EXPECT_TRUE(LevelController::IsLevelRunning());

    // A tap button covered by something else is not pressed: the presses go where a finger
    // would.
    const int before = taps.count;
    auto& cover = Engine::Ui::Create<Engine::Ui::Image>(
        "Cover", *world.FindObject("TUTORIAL")->GetComponent<Engine::Ui::CanvasGroup>());
    cover.Rect()->Stretch();
    world.FindObject("TUTORIAL")->GetComponent<Engine::Ui::CanvasGroup>()->SetBlocksTouches(true);
    const int sent = player.TapsSent();
    Seconds(2.0);
    EXPECT_GT(player.TapsSent(), sent);
    EXPECT_EQ(taps.count, before);
}

TEST_F(AutoplayerTest, TheReportHoldsTheRunAndEveryLevel) {
    Lanehold::LoadingScene::BuildServices(world);  // the audio manager that counts the sounds
    Lanehold::AutoplaySession session(world, 5.0);
    Seconds(40.0);
    session.Player()->Finish();
    // What the HUD shows is what the report holds at the same moment.
    const Lanehold::Autoplayer::LevelPlayed& playing = session.Player()->Levels().back();
    const UIGameCtr& hud = *UIManager::instance->UIGameplayCtr;
    EXPECT_EQ(hud._textGoldReward->Text(), Korvex::PeopleText(playing.gold));
    EXPECT_EQ(hud._textEnemyKill->Text(), Korvex::PeopleText(playing.kills));
    const Engine::Json::Value report =
        Lanehold::AutoplayReport::Build(*session.Player(), {7, 5.0, 40.0, 0.25});
    EXPECT_EQ(report["seed"], 7);
    EXPECT_EQ(report["taps_per_second"], 5.0);
    EXPECT_EQ(report["game_seconds"], 40.0);
    EXPECT_EQ(report["wall_seconds"], 0.25);
    ASSERT_GE(report["levels"].size(), 1u);
    const auto& level = report["levels"][0];
    for (const char* member : {"chapter", "result", "seconds", "gold", "kills", "player_level",
                               "heroes", "skills", "base_health_left", "cards_offered"}) {
        EXPECT_TRUE(level.contains(member)) << member;
    }
    EXPECT_EQ(level["chapter"], 1);
    EXPECT_TRUE(level["skills"].is_object());
    EXPECT_TRUE(level["heroes"].is_array());
    EXPECT_EQ(report["chapter_reached"], 1 + (report["levels"][0]["result"] == "won" ? 1 : 0));
    EXPECT_TRUE(report["coins"].is_number_integer());
    // What a player would have heard, counted in a silent run: the taps and the main hero's
    // bolts, and hits on the zombies.
    const auto& sounds = report["sounds"];
    ASSERT_TRUE(sounds.is_object());
    for (const char* name :
         {"sfx_ui_button_resource_B", "sfx_eff_arrow_shoot", "sfx_eff_flesh_hit"}) {
        EXPECT_GT(sounds.value(name, 0), 0) << name;
    }
}

// The tutorial's last menu step leaves the talents page on show, and play is on the home page: the
// autoplayer goes home first, as a person would, instead of waiting for a button it cannot see.
TEST_F(AutoplayerTest, FromAnotherMenuPageItGoesHomeAndPlays) {
    UIManager::instance->SetMenu();
    Seconds(1.0);
    TabMenu* tabs = world.FindObject("Pages")->GetComponent<TabMenu>();
    tabs->SelectTab(3);
    Seconds(1.0);
    ASSERT_EQ(tabs->SelectedIndex(), 3);
    Lanehold::AutoplaySession session(world, 5.0);
    ClickCount home(world.FindObject("Tab " + std::to_string(TabMenu::kHomeTab)));
    ClickCount play(Find("MENU", "Play Button"));
    ASSERT_EQ(UIManager::gameState, GameState::MENU);
    for (int i = 0; i < 10 * 60 && UIManager::gameState == GameState::MENU; ++i) {
        loop.RunFrame();
    }
    EXPECT_EQ(home.count, 1);
    EXPECT_EQ(play.count, 1);
    EXPECT_EQ(UIManager::gameState, GameState::GAME);
    EXPECT_TRUE(LevelController::IsLevelRunning());
}

}  // namespace
