/*
 * Runs a built game scene through its pause screen, its new-hero panel and the ways out of both,
 * and checks the result in object state, in the log and in pixels of a rendered picture. The
 * fixture finds the pause screen and the card screen in the scene; tests pick cards through the
 * latter, open the pause through UIManager, let time pass and then read the two summary lists. A
 * second fixture starts with the pause already open and drives it by taps at the centres of
 * controls. UIManager, DataManager and the skill manager are shared through static access, so the
 * state they hold is what connects one screen to the next.
 */
#include "game/template/screens/UIMenuPause.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/DataPaths.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/System.h"
#include "game/gameplay/core/GameManager.h"
#include "game/gameplay/level_system/ActiveRoom.h"
#include "game/gameplay/level_system/LevelController.h"
#include "game/gameplay/skills/SkillManager.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/UIManager.h"
#include "game/template/menu/Hero3dUI.h"
#include "game/template/menu/UIStarCtr.h"
#include "game/template/progression/DataManager.h"
#include "game/template/screens/ListViewItem.h"
#include "game/template/screens/ListViewManager.h"
#include "game/template/screens/MenuGame.h"
#include "game/template/screens/SpawnHeroAction.h"
#include "game/template/screens/UIGameCtr.h"
#include "game/template/screens/UIRewardHero.h"
#include "tests/game/scene/GameSceneFixture.h"
#include "tests/game/template/screens/ScreenPicture.h"

namespace {

using Korvex::SkillManager;
using UISystems::GameState;
using UISystems::UIManager;

// Works on the scene's own screens rather than on hand-built ones. Both pointers come from objects
// looked up by name, and they belong to the world, not to the fixture.
struct PauseSummary : GameSceneFixture {
    PauseSummary() {
        Engine::DataPaths::SetAssetDir(LANEHOLD_ASSET_DIR);
        UISystems::PlayerPrefsManager::SaveTutorial(0);
        pause = world.FindObject("MENUPAUSE")->GetComponent<UIMenuPause>();
        cards = world.FindObject("MENUGAME")->GetComponent<MenuGame>();
    }
    // A card picked as the card screen picks it.
    void Pick(const std::string& id) {
        // Only the id is filled in; the other fields of the card keep their defaults, so a pick
        // here rests on the id alone.
        SkillCardData card;
        card.cardId = id;
        cards->ExecuteSkillAction(card);
    }
    // Counts by each star's own active flag, not by its visibility in the hierarchy, so the number
    // does not depend on whether the row or the screen above it is shown.
    static int StarsShown(const ListViewItem& item) {
        int shown = 0;
        for (const auto& star : item.uIStarCtr->starImages) {
            shown += star->Object().ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
    // Keeps the order of the rows, so comparing the result with a vector checks order and
    // duplicates as well as membership.
    std::vector<std::string> Ids(const ListViewManager& list) {
        std::vector<std::string> ids;
        for (const auto& item : list.items) {
            ids.push_back(item->id);
        }
        return ids;
    }
    UIMenuPause* pause = nullptr;
    MenuGame* cards = nullptr;
};

// The picks are interleaved on purpose of the check: attack power comes 1st and 5th, the archer
// 2nd, 3rd and 6th, max health 4th. The skills must then be listed by first pick, with 2 stars and
// 1 star, and the archer once in the hero list with 3.
TEST_F(PauseSummary, ThePauseScreenListsEachLearnedSkillOnceWithItsPicksAsStars) {
    ASSERT_NE(pause, nullptr);
    Pick("skill_attack_power");
    Pick("hero_archer");
    Pick("hero_archer");
    Pick("skill_max_health");
    Pick("skill_attack_power");
    Pick("hero_archer");
    // Learned without a card: listed, with no pick to count.
    SkillManager::Instance()->LearnSkill("skill_projectile_speed");
    UIManager::instance->SetMenuPause();
    Seconds(0.1);
    ASSERT_EQ(UIManager::gameState, GameState::MENUPAUSE);
    // These references are held across the closing and reopening below, so the later size checks
    // look at the same two list objects.
    const ListViewManager& heroes = *pause->listViewHeros;
    const ListViewManager& skills = *pause->listViewSkills;
    EXPECT_EQ(Ids(heroes), std::vector<std::string>{"hero_archer"});
    EXPECT_EQ(Ids(skills), (std::vector<std::string>{"skill_attack_power", "skill_max_health",
                                                     "skill_projectile_speed"}));
    EXPECT_EQ(StarsShown(*skills.items[2]), 0);
    // The stored count and the stars switched on are checked apart, since a row could hold the
    // right number and still light the wrong stars.
    EXPECT_EQ(heroes.items[0]->countStar, 3);
    EXPECT_EQ(StarsShown(*heroes.items[0]), 3);
    EXPECT_EQ(StarsShown(*skills.items[0]), 2);
    EXPECT_EQ(StarsShown(*skills.items[1]), 1);
    EXPECT_EQ(skills.items[1]->iconImage->Sprite(), "icons/skill/skill_max_health.png");
    EXPECT_TRUE(skills.items[1]->iconImage->Object().ActiveInHierarchy());

    // Shown again, the lists are rebuilt, not added to.
    UIManager::instance->CloseMenu();
    UIManager::instance->SetMenuPause();
    Seconds(0.1);
    EXPECT_EQ(heroes.items.size(), 1u);
    EXPECT_EQ(skills.items.size(), 3u);
    // The row objects are counted besides the items, because clearing the vector alone would leave
    // old rows as children of the content.
    EXPECT_EQ(pause->listViewSkills->content->Object().GetTransform().ChildCount(), 3u)
        << "the old rows are gone";
}

TEST_F(PauseSummary, APictureOfThePauseShowsTheLearnedIconsAndTheirStars) {
    Pick("hero_archer");
    Pick("hero_archer");
    Pick("skill_attack_power");
    Pick("skill_max_health");
    // Six passive skills, as many as are learned before the offer narrows to them.
    for (const char* id : {"skill_auto_click", "skill_resource_on_kill", "skill_resource_per_tap",
                           "skill_damage_reduction"}) {
        // These four picks join attack power and max health to make the six cells expected below;
        // the archer goes to the other list and does not count among them.
        Pick(id);
    }
    UIManager::instance->SetMenuPause();
    Seconds(0.8);
    // All six cells lie inside the summary's panel.
    Engine::Ui::System::UpdateLayout();
    // The layout is brought up to date first, so the bounds compared here are current. The
    // comparison covers the left and right edges.
    const auto* panel = world.FindObject("Summary")->GetComponent<Engine::Ui::Rectangle>();
    ASSERT_EQ(pause->listViewSkills->items.size(), 6u);
    for (const auto& item : pause->listViewSkills->items) {
        const Engine::Ui::Bounds cell =
            item->Object().GetComponent<Engine::Ui::Rectangle>()->ScreenBounds();
        const Engine::Ui::Bounds box = panel->ScreenBounds();
        EXPECT_GE(cell.min.x, box.min.x);
        EXPECT_LE(cell.max.x, box.max.x);
    }
    const Engine::RgbaImage picture = ScreenPicture(world, "pause_summary.png");
    // ScreenPicture returns a default image when no renderer could be created. Stopping here keeps
    // the pixel counts below from reading a picture that lacks the expected width.
    ASSERT_EQ(picture.width, 540);
    // Lit stars (gold) under the hero and the skills.
    EXPECT_GT(PixelsNear(picture, 0, 300, 540, 420, {0xF5, 0xC5, 0x42}), 20);
    EXPECT_GT(PixelsNear(picture, 0, 470, 540, 590, {0xF5, 0xC5, 0x42}), 20);
    // The archer's round badge, in its element's green.
    EXPECT_GT(PixelsNear(picture, 200, 240, 340, 380, {0x3D, 0x81, 0x44}) +
                  PixelsNear(picture, 200, 240, 340, 380, {0x5F, 0xD0, 0x68}),
              300);
}

// Calls ShowUI directly with its hero ids and skill ids, without going through UIManager. The list
// is filled with one row first, so that the empty result proves a removal and not just an
// untouched start.
TEST_F(PauseSummary, AnEmptyListEmptiesTheStrip) {
    Pick("skill_attack_power");
    pause->ShowUI({}, {"skill_attack_power"});
    Seconds(0.1);
    ASSERT_EQ(pause->listViewSkills->items.size(), 1u);
    pause->ShowUI({}, {});
    Seconds(0.1);
    EXPECT_TRUE(pause->listViewSkills->items.empty());
    EXPECT_EQ(pause->listViewSkills->content->Object().GetTransform().ChildCount(), 0u);
}

TEST_F(PauseSummary, TheNewHeroPanelShowsTheHeroAndClosesToTheMenu) {
    auto* reward = world.FindObject("REWARDITEM")->GetComponent<UIRewardHero>();
    ASSERT_NE(reward, nullptr);
    // The capture has to exist before the panel is used, as the warnings checked further down are
    // counted from it.
    Engine::LogCapture log;
    UIManager::instance->SetRewardHero("1");
    EXPECT_EQ(UIManager::gameState, GameState::REWARDITEM);
    EXPECT_EQ(reward->txtName->Text(),
              TemplateSystems::DataManager::Instance()->GetInfoDataHero("1")->Name);
    const Hero3dUI* view = Hero3dUI::Instance();
    ASSERT_NE(view, nullptr);
    // Each hero object is named by its id, so this loop checks both that "1" is shown and that the
    // rest are hidden.
    for (const auto& hero : view->heroObjects) {
        EXPECT_EQ(hero->ActiveSelf(), hero->Name() == "1") << hero->Name();
    }
    Seconds(0.8);
    const Engine::RgbaImage picture = ScreenPicture(world, "new_hero.png");
    // The name in gold under the hero.
    EXPECT_GT(PixelsNear(picture, 60, 640, 480, 720, {0xF5, 0xC5, 0x42}), 400);
    // An empty id only warns; an unknown one says so and shows no name.
    reward->ShowRewardHeroById("");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Hero ID is null or empty!"), 1u);
    EXPECT_FALSE(reward->txtName->Text().empty());
    reward->ShowRewardHeroById("nobody");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "nobody"));
    EXPECT_TRUE(reward->txtName->Text().empty());
    // Closing is tried straight after the failed lookup, so the way back to the menu must not
    // depend on a hero being shown.
    reward->OnClose();
    EXPECT_EQ(UIManager::gameState, GameState::MENU);
}

TEST(SpawnHeroActionTest, ExecutingItOnlyNamesTheHero) {
    Engine::LogCapture log;
    SpawnHeroAction action("3");
    // Execute is called through the interface, the way code that knows only ISkillAction would
    // reach it.
    ISkillAction& asAction = action;
    asAction.Execute();
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Spawn Hero with ID: 3"), 1u);
    // The count without a text covers every Info line, so together with the check above it shows
    // that the spawn message is the sole one.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info), 1u);
}

}  // namespace

namespace {

// Leaving the pause screen: the settings and back, and home.
struct PauseWays : PauseSummary {
    // The base constructor has already found the screens. Two seconds of play pass before the
    // pause opens, and 0.7 s more before a test starts.
    PauseWays() {
        Seconds(2.0);
        UIManager::instance->SetMenuPause();
        Seconds(0.7);
    }
    // A tap at the centre of the named control, as a player's.
    void Tap(const char* screen, const char* control) {
        // The search starts below the given screen, so a control of the same name on another
        // screen is not picked up.
        const Engine::SceneObject* at = world.FindObject(screen)->FindDescendant(control);
        // A failed ASSERT leaves only this helper; the calling test goes on and reports its own
        // failures after it.
        ASSERT_NE(at, nullptr) << control;
        // The centre is computed from the laid-out rectangle, so the layout must be current before
        // the press or the tap could land at an old place.
        Engine::Ui::System::UpdateLayout();
        Engine::Ui::System::PressAt(
            Engine::Ui::System::ScreenCenter(*at->GetComponent<Engine::Ui::Rectangle>()));
        Seconds(0.7);
    }
};

TEST_F(PauseWays, SettingsOpenedFromThePauseScreenGoBackToItAndPlayStaysPaused) {
    ASSERT_TRUE(Korvex::GameManager::GamePaused());
    Tap("MENUPAUSE", "Settings Button");
    ASSERT_EQ(UIManager::gameState, GameState::SETTINGS);
    // Read while the settings are open, then compared for exact equality after closing them and
    // waiting a full second: even one tick of the level clock would show.
    const float timeLeft = UIManager::instance->UIGameplayCtr->GetRemainingTime();
    Tap("SETTINGS", "Close Button");
    EXPECT_EQ(UIManager::gameState, GameState::MENUPAUSE) << "back where the player was";
    EXPECT_TRUE(Korvex::GameManager::GamePaused()) << "the player asked to be paused";
    Seconds(1.0);
    EXPECT_EQ(UIManager::instance->UIGameplayCtr->GetRemainingTime(), timeLeft);
    // And from there play resumes as ever; the next settings from play go back to play.
    Tap("MENUPAUSE", "Resume Button");
    EXPECT_EQ(UIManager::gameState, GameState::GAME);
    // Opened from play this time, so closing must lead to GAME; a return state left over from the
    // earlier visit would lead to the pause screen instead.
    UIManager::instance->SetSettings();
    UIManager::instance->CloseSettings();
    EXPECT_EQ(UIManager::gameState, GameState::GAME);
}

TEST_F(PauseWays, HomeAsksFirstAndLeavingEndsTheLevelAsALossThatKeepsTheGold) {
    const Engine::SceneObject* confirm =
        world.FindObject("MENUPAUSE")->FindDescendant("Home Confirm");
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(confirm->ActiveInHierarchy());
    Tap("MENUPAUSE", "Home Button");
    EXPECT_TRUE(confirm->ActiveInHierarchy());
    // Stay, or the back key, or a tap beside the question: the pause screen as it was.
    Tap("MENUPAUSE", "Stay Button");
    EXPECT_FALSE(confirm->ActiveInHierarchy());
    EXPECT_EQ(UIManager::gameState, GameState::MENUPAUSE);
    Tap("MENUPAUSE", "Home Button");
    // The key is only queued here, so frames have to run before its effect can be checked.
    Engine::Ui::KeyShortcut::Queue(Engine::Ui::ShortcutKey::Escape);
    Seconds(0.2);
    EXPECT_FALSE(confirm->ActiveInHierarchy());
    EXPECT_EQ(UIManager::gameState, GameState::MENUPAUSE) << "Escape answered the question only";
    Tap("MENUPAUSE", "Home Button");
    Engine::Ui::System::PressAt({10.0f, 10.0f});
    Seconds(0.2);
    EXPECT_FALSE(confirm->ActiveInHierarchy());
    // The pause screen set up again while asking starts without the question.
    Tap("MENUPAUSE", "Home Button");
    UIManager::instance->SetMenuPause();
    // Checked with no time passing after SetMenuPause, so the question must be put away within
    // that call and not by a later frame.
    EXPECT_FALSE(confirm->ActiveInHierarchy());

    // Both amounts are taken before leaving, because leaving moves the gold into the coins. With
    // 100 coins and 12 gold, for example, the total afterwards must be 112.
    const int gold = Korvex::LevelSystem::ActiveRoom::GoldCollect();
    const int coins = TemplateSystems::DataManager::COINS;
    Tap("MENUPAUSE", "Home Button");
    Tap("MENUPAUSE", "Leave Button");
    EXPECT_EQ(UIManager::gameState, GameState::MENU);
    EXPECT_FALSE(Korvex::LevelSystem::LevelController::IsLevelRunning());
    EXPECT_EQ(TemplateSystems::DataManager::COINS, coins + gold);
    // Shown again, the pause screen does not ask.
    UIManager::instance->RetryButtonCallback();
    // A new level runs for a second before the pause is opened again. The same confirm object is
    // checked, so an active flag left from the earlier Leave tap would be seen.
    Seconds(1.0);
    UIManager::instance->SetMenuPause();
    Seconds(0.7);
    EXPECT_FALSE(confirm->ActiveInHierarchy());
}

}  // namespace
