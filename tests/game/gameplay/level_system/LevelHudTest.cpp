// The level flow and the HUD: the timer it starts, freezes and resumes, the boss warning, and
// the end screens' times.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Label.h"
#include "game/gameplay/ui/UILevelComplete.h"
#include "game/template/screens/UIGameCtr.h"
#include "tests/game/gameplay/level_system/LevelFixture.h"

namespace LevelTesting {
namespace {

using Engine::Ui::Label;

// Each test here has to call Build with withScreens = true, because BeforeFirstFrame writes into
// the screen controller and that pointer stays null otherwise.
class LevelHudTest : public LevelFixture {
  protected:
    std::shared_ptr<EnemyData> walker = Record(EnemyType::NormalZombie, 100, 10);
    std::shared_ptr<EnemyData> boss = Record(EnemyType::Boss_Chapter_1, 500, 40);

    // One walker spawn, then the boss round. The total is in milliseconds, so 120000 puts 120
    // seconds on the timer.
    LevelData Planned() const { return Chapter({walker}, 1, {boss}, 120000, 100, 100); }
    // A chapter whose waves last one second: quick to win.
    LevelData Short() const { return Chapter({walker}, 1, {boss}, 1000, 100, 100); }

    // Build calls this once the screen controller and the game manager exist but before the first
    // frame, so the level finds its HUD, banner and end screens already wired when it starts.
    void BeforeFirstFrame() override {
        Engine::Ui::Canvas& canvas = Engine::Ui::CreateCanvas(world, "HUD");
        hud = &Engine::Ui::CreateElement("GAME", canvas).Object().AddComponent<UIGameCtr>();
        hud->_textTimer = &Engine::Ui::Create<Label>("Timer", canvas);
        banner = &Engine::Ui::CreateElement("Boss Warning", canvas).Object();
        banner->SetActive(false);
        hud->UIWarningBoss = banner;
        screens->UIGameplayCtr = hud;
        // A HUD the screen controller did not take: the level is not its to show.
        stray = &Engine::Ui::CreateElement("Other", canvas).Object().AddComponent<UIGameCtr>();
        stray->_textTimer = &Engine::Ui::Create<Label>("Other Timer", canvas);
        // The loop runs over pointers to members, so the win and the loss screen each get a
        // component and labels of their own.
        for (auto field : {&UISystems::UIManager::UILevelWin, &UISystems::UIManager::UILevelLose}) {
            auto& end = world.CreateObject("End").AddComponent<UILevelComplete>();
            end._txtChapter = &Engine::Ui::Create<Label>("Chapter", canvas);
            end._textClearTime = &Engine::Ui::Create<Label>("Clear Time", canvas);
            (*screens).*field = &end;
        }
    }
    // Kills whatever is alive after each frame until the level ends. The limit of 600 frames, ten
    // seconds of play, turns a level that never ends into a failure instead of a hang.
    void Win() {
        for (int frame = 0; frame < 600 && LevelController::IsLevelRunning(); ++frame) {
            loop.RunFrame();
            KillAlive();
        }
        ASSERT_FALSE(LevelController::IsLevelRunning());
    }

    UIGameCtr* hud = nullptr;
    UIGameCtr* stray = nullptr;
    Engine::SceneObject* banner = nullptr;
};

TEST_F(LevelHudTest, ALevelStartsTheTimerOnItsPlannedWholeSecondsAndAPauseFreezesIt) {
    LevelData odd = Planned();
    // 90999 ms is 90.999 seconds: truncated it gives 90, rounded it would give 91.
    odd.totalLevelTime = 90999;
    Build({odd}, true);
    ASSERT_TRUE(LevelController::IsLevelRunning());
    EXPECT_FLOAT_EQ(hud->_initialTime, 90.0f) << "whole seconds, truncated";
    Seconds(1.0);
    // The text drops the fraction too: Build has already run a frame before these 60, and a
    // remainder just under 89 seconds reads 01:28.
    EXPECT_EQ(hud->_textTimer->Text(), "01:28");
    Pause();
    const float frozen = hud->GetRemainingTime();
    Seconds(2.0);
    EXPECT_EQ(hud->GetRemainingTime(), frozen);
    Resume();
    Seconds(1.0);
    EXPECT_LT(hud->GetRemainingTime(), frozen - 0.9f);
}

TEST_F(LevelHudTest, OnlyTheScreenControllersHudShowsTheLevel) {
    Build({Planned()}, true);
    // Checked first, so that the zeros on the other HUD mean it was passed over and not that no
    // level has started.
    ASSERT_FLOAT_EQ(hud->_initialTime, 120.0f);
    EXPECT_FLOAT_EQ(stray->_initialTime, 0.0f);
    EXPECT_FALSE(stray->_isTimerRunning);
}

TEST_F(LevelHudTest, TheWinScreenShowsTheTimePlayedNotThePlannedTime) {
    Build({Short(), Short()}, true);
    // A longer plan than the waves take: the time played differs from it.
    hud->SetupTimer(120.0f);
    Seconds(3.0);
    Win();
    EXPECT_EQ(UISystems::UIManager::gameState, UISystems::GameState::LEVELCOMPLETE);
    EXPECT_EQ(hud->_textTimer->Text(), "00:00") << "the level's end has reset the HUD";
    // Three seconds of play plus the few frames Win needs; the plan of one second or the timer's
    // 120 would read differently.
    EXPECT_EQ(screens->UILevelWin->_textClearTime->Text(), "00:03");
    EXPECT_EQ(screens->UILevelWin->_txtChapter->Text(), "Chapter 1");
}

TEST_F(LevelHudTest, TheLossScreenShowsTheTimeSurvived) {
    Build({Planned()}, true);
    Seconds(2.0);
    game->FailLevel();
    EXPECT_EQ(UISystems::UIManager::gameState, UISystems::GameState::GAMEOVER);
    EXPECT_EQ(screens->UILevelLose->_textClearTime->Text(), "00:02");
}

TEST_F(LevelHudTest, TheBossRoundShowsTheWarning) {
    Build({Short()}, true);
    EXPECT_FALSE(banner->ActiveSelf());
    // The waves are out quickly; the boss round comes after them.
    for (int frame = 0; frame < 600 && !banner->ActiveSelf(); ++frame) {
        loop.RunFrame();
        KillAlive();
    }
    // If the banner never shows, the loop stops at its frame limit and this check fails.
    EXPECT_TRUE(banner->ActiveSelf());
}

}  // namespace
}  // namespace LevelTesting
