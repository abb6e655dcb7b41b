/*
 * Plays the tutorial steps in the built scene as a new player would meet them, in the first level
 * and on the menu. TutorialScene reads the shown step, its target and the pause from the live
 * managers, and the fixtures combine it with a scene started for a new or a returning player.
 * Tests wait until a step's hole has closed in, because touches are refused before that, then
 * press the target and check which step follows. Finished steps are read back from the stored
 * preferences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/System.h"
#include "game/gameplay/core/GameManager.h"
#include "game/gameplay/ui/guide/UIElementGuide.h"
#include "game/template/ProgressUIManager.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/UIManager.h"
#include "game/template/progression/DataManager.h"
#include "game/template/tutorial/TutorialManager.h"
#include "game/template/tutorial/TutorialPointer.h"
#include "tests/game/scene/GameSceneFixture.h"
#include "tests/game/template/progression/ProgressionTestSupport.h"

namespace {

using UISystems::PlayerPrefsManager;
using UISystems::UIManager;

bool Done(int id) {
    return PlayerPrefsManager::GetTutorial(id) == 1;
}

// Every tutorial step and what it is drawn over, as the game builds them.
struct TutorialScene {
    // Only a reference to the world is kept. The fixtures list GameSceneFixture as their first
    // base, so the world is built before this object and outlives it.
    explicit TutorialScene(Engine::World& w) : scene(w) {}
    TutorialManager& Manager() { return *TutorialManager::instance; }
    int Shown() {
        const TutorialStep* step = Manager().ShownStep();
        // Step 0 is a real step, so "nothing shown" needs a value outside the ids.
        return step ? step->tutorialId : -1;
    }
    // Searching below a named screen keeps apart objects that share a name on different screens.
    // Null comes back when either the screen or the object is not found.
    Engine::SceneObject* Find(const char* screen, const char* name) {
        Engine::SceneObject* parent = scene.FindObject(screen);
        return parent ? parent->FindDescendant(name) : nullptr;
    }
    // The control the shown step points at, with its hole and hand on it.
    Engine::Ui::Rectangle* Pointed() {
        const TutorialStep* step = Manager().ShownStep();
        // Null when no step is shown or the shown step has no pointer, so tests check the result
        // before using it.
        const auto* pointer = step ? step->Object().GetComponent<TutorialPointer>() : nullptr;
        return pointer ? pointer->Target() : nullptr;
    }
    bool Paused() { return Korvex::GameManager::Instance()->IsGamePaused(); }
    Engine::World& scene;
};

struct FirstTimePlayer : GameSceneFixture, TutorialScene {
    FirstTimePlayer()
        : GameSceneFixture(false, std::nullopt, true), TutorialScene(GameSceneFixture::world) {}
    bool TapTheButton() {
        // The click depends on where things lie on the screen, so the layout is brought up to date
        // first.
        Engine::Ui::System::UpdateLayout();
        auto* button = Find("GAME", "Tap Button")->GetComponent<Engine::Ui::Button>();
        return Engine::Ui::System::Click(*button);
    }
};

TEST_F(FirstTimePlayer, TheFirstLevelOpensOnTheTapStepThenTheFirstTapOpensTheComboStep) {
    // Long enough for the step to appear, but short of the time its hole needs, so the lock can be
    // seen below.
    Seconds(0.1);
    ASSERT_EQ(Shown(), 0) << "shown as the level starts";
    EXPECT_TRUE(Paused());
    ASSERT_NE(Pointed(), nullptr);
    EXPECT_EQ(Pointed()->Object().Name(), "Tap Button");
    // Locked while the hole closes in.
    EXPECT_TRUE(Manager().IsLocked());
    EXPECT_FALSE(TapTheButton());
    Seconds(1.4);
    EXPECT_FALSE(Manager().IsLocked());
    // The hole leaves the button free and the hand is on it.
    const TutorialStep& step = *Manager().ShownStep();
    const Engine::Ui::Bounds button = Pointed()->CanvasBounds();
    const Engine::Ui::Bounds hole = step.unmask->CanvasBounds();
    // The hole must reach at least as far as the button at its low x edge and its high y edge; the
    // other two edges are not compared.
    EXPECT_LE(hole.min.x, button.min.x);
    EXPECT_GE(hole.max.y, button.max.y);
    const auto* hand = step.Object().FindDescendant("Hand")->GetComponent<Engine::Ui::Rectangle>();
    // The point tested is 40 units along y from the middle of the hand, not the middle itself.
    EXPECT_TRUE(button.Contains(hand->CanvasBounds().Center() + glm::vec2(0.0f, 40.0f)));

    // Only the hole lets touches through: the pause button is under the dark.
    auto* pause = Find("GAME", "Pause Button")->GetComponent<Engine::Ui::Button>();
    EXPECT_FALSE(Engine::Ui::System::Click(*pause));
    EXPECT_EQ(UIManager::gameState, UISystems::GameState::GAME);

    // The same tap that was refused under the lock now goes through. It finishes step 0 and opens
    // step 10 at once, so play stays paused across the change.
    EXPECT_TRUE(TapTheButton());
    EXPECT_TRUE(Done(0)) << "it asked for a tap";
    EXPECT_EQ(Shown(), 10);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Pointed(), Find("GAME", "Combo Meter")->GetComponent<Engine::Ui::Rectangle>());
    // Closed by itself 3 s later, giving play back.
    Seconds(2.9);
    EXPECT_EQ(Shown(), 10);
    Seconds(0.2);
    EXPECT_EQ(Shown(), -1);
    EXPECT_TRUE(Done(10));
    EXPECT_FALSE(Paused());

    // The next level starts without a step and without a pause.
    UIManager::Instance()->RetryButtonCallback();
    // Steps 0 and 10 are stored as done by now, so starting the level again must not bring them
    // back.
    Seconds(0.2);
    EXPECT_EQ(Shown(), -1);
    EXPECT_FALSE(Paused());
}

TEST_F(FirstTimePlayer, TheElementGuideShowsItsPagesThenClosesItsStep) {
    Seconds(0.1);
    // The first level opened on step 0; it has to be out of the way before the element step can be
    // the shown one.
    UIManager::Instance()->CloseTutorial(0);
    UIManager::Instance()->SetTutorialElement();
    ASSERT_EQ(Shown(), 9);
    Seconds(0.05);
    auto* guide = Find("TUTORIAL", "Element Guide")->GetComponent<UIElementGuide>();
    const auto& pages = Korvex::GameManager::GameConfig().guide;
    // The test reads pages[0] and pages[1], so any other number of pages has to stop it here.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(guide->description->Text(), pages[0]);
    EXPECT_TRUE(guide->buttonNext->Object().ActiveSelf());
    EXPECT_FALSE(guide->buttonClose->Object().ActiveSelf());
    ProgressUIManager& strip = *UIManager::Instance()->progressNot;
    ASSERT_EQ(strip.progressNodes.size(), 2u);
    // The strip has a node for each page and fills as the pages turn: the first node is lit now,
    // and the second joins it after the press on next.
    EXPECT_TRUE(strip.progressNodes[0]->ActiveSelf());
    EXPECT_FALSE(strip.progressNodes[1]->ActiveSelf());
    EXPECT_EQ(Pointed(), guide->buttonNext.Get());

    // Waits out the hole before pressing, as the button is locked until then.
    Seconds(1.5);
    ASSERT_TRUE(
        Engine::Ui::System::Click(*guide->buttonNext->Object().GetComponent<Engine::Ui::Button>()));
    EXPECT_EQ(guide->indexStep, 1);
    EXPECT_EQ(guide->description->Text(), pages[1]);
    EXPECT_TRUE(strip.progressNodes[1]->ActiveSelf());
    EXPECT_FALSE(guide->buttonNext->Object().ActiveSelf());
    auto& close = *guide->buttonClose->Object().GetComponent<Engine::Ui::Button>();
    EXPECT_FALSE(Engine::Ui::System::Click(close)) << "it comes after the page is read";
    // After this wait the close button can be pressed, and the pointer has moved to it from the
    // next button.
    Seconds(2.6);
    EXPECT_EQ(Pointed(), guide->buttonClose.Get());
    ASSERT_TRUE(Engine::Ui::System::Click(close));
    EXPECT_EQ(Shown(), -1);
    EXPECT_TRUE(Done(9));
    EXPECT_FALSE(Paused());
}

TEST_F(FirstTimePlayer, AGuideOfOnePageOffersOnlyItsCloseButton) {
    Seconds(0.1);
    UIManager::Instance()->CloseTutorial(0);
    auto* guide = Find("TUTORIAL", "Element Guide")->GetComponent<UIElementGuide>();
    // The pages are replaced before the step opens, so the buttons are chosen for a guide whose
    // first page is also its last.
    guide->SetPages({"Only page"});
    UIManager::Instance()->SetTutorialElement();
    EXPECT_EQ(guide->description->Text(), "Only page");
    EXPECT_FALSE(guide->buttonNext->Object().ActiveSelf());
    EXPECT_TRUE(guide->buttonClose->Object().ActiveSelf());
    // Called directly because the button is hidden. Past the last page it must change nothing, so
    // the index stays 0.
    guide->OnNext();
    EXPECT_EQ(guide->indexStep, 0);
    EXPECT_EQ(guide->description->Text(), "Only page");
    EXPECT_FALSE(guide->buttonNext->Object().ActiveSelf());
}

// A returning player who has not been through the menu's steps, with one item in the bag.
struct FirstTimeMenu : GameSceneFixture, TutorialScene {
    explicit FirstTimeMenu(int coins = 150, std::vector<int> done = {})
        : GameSceneFixture(true, std::nullopt, true), TutorialScene(GameSceneFixture::world) {
        // The list is taken by value, so these ids can be added to the caller's. PoorFirstTimeMenu
        // passes 3 to 7 and so ends up with 0, 3 to 7, 9, 10 and 11 closed.
        done.insert(done.end(), {0, 9, 10, 11});
        // The menu came up as the scene started: a step stored as done is closed as it was then.
        for (int id : done) {
            UIManager::Instance()->CloseTutorial(id);
        }
        auto& store = *TemplateSystems::DataManager::Instance();
        store.SetBagEquipmentData({ProgressionTesting::Item("130009", 0, 20, 0)});
        store.SaveData();
        // Zeroed first so that the balance is exactly the number passed in, whatever the scene
        // started with.
        TemplateSystems::DataManager::COINS = 0;
        TemplateSystems::DataManager::AddCoins(coins);
        // The menu is entered again now that the bag, the coins and the finished steps are set, so
        // the step it opens with follows from them.
        UIManager::Instance()->SetMenu();
        Seconds(0.1);
    }
    // Presses what the shown step points at, once its hole has closed in; returns the step
    // shown after.
    int PressPointed() {
        Seconds(1.5);
        Engine::Ui::Rectangle* pointed = Pointed();
        if (!pointed) {
            // The fatal assertions of the test library need a function returning void, so this
            // records the failure and leaves by hand. -2 is neither a step id nor the -1 of
            // "nothing shown", so the caller's comparison fails too.
            ADD_FAILURE() << "step " << Shown() << " points at nothing";
            return -2;
        }
        // A finger on it: the touch reaches the control through the hole.
        Engine::Ui::System::UpdateLayout();
        const glm::vec2 at = Engine::Ui::System::ScreenCenter(*pointed);
        const Engine::Ui::Visual* hit = Engine::Ui::System::HitTest(at);
        bool reaches = false;
        // The topmost visual under the finger may be a child of the control, such as its label, so
        // the walk goes up through the parents. When nothing was hit the loop does not run and the
        // check fails.
        for (const Engine::SceneObject* o = hit ? &hit->Object() : nullptr; o; o = o->Parent()) {
            reaches = reaches || o == &pointed->Object();
        }
        EXPECT_TRUE(reaches) << pointed->Object().Name();
        EXPECT_NE(pointed->Object().GetComponent<Engine::Ui::Button>(), nullptr);
        // Presses a point on the screen instead of naming the button, so whatever covers that
        // point would take the press.
        Engine::Ui::System::PressAt(at);
        Seconds(0.1);
        return Shown();
    }
};

TEST_F(FirstTimeMenu, TheMenuStepsChainFromTheEquipmentTabToATalent) {
    // With the other steps closed and an item in the bag, the chain starts at the equipment tab.
    // Each press below must finish one step and open the next, so a break shows at the step where
    // it happens.
    ASSERT_EQ(Shown(), 3);
    EXPECT_EQ(Pointed()->Object().Name(), "Tab 1");
    EXPECT_EQ(PressPointed(), 4);
    EXPECT_TRUE(Done(3));
    EXPECT_EQ(PressPointed(), 5) << "the item popup is open";
    EXPECT_EQ(Pointed()->Object().Name(), "Equip Button");
    EXPECT_EQ(PressPointed(), 6);
    EXPECT_EQ(Pointed()->Object().Name(), "Next Hero");
    EXPECT_EQ(PressPointed(), 7);
    EXPECT_EQ(Pointed()->Object().Name(), "Tab 3");
    // The fixture's default of 150 coins is what lets this step appear; PoorFirstTimeMenu covers
    // the other case with 40.
    EXPECT_EQ(PressPointed(), 8) << "100 coins or more: the talents step";
    EXPECT_EQ(Pointed()->Object().Name(), "Upgrade Button");
    EXPECT_EQ(PressPointed(), -1);
    for (int id : {3, 4, 5, 6, 7, 8}) {
        EXPECT_TRUE(Done(id)) << id;
    }
    // The chain ended on the menu: the level under it stays paused.
    EXPECT_TRUE(Paused());
    EXPECT_EQ(UIManager::gameState, UISystems::GameState::MENU);
}

struct PoorFirstTimeMenu : FirstTimeMenu {
    // Steps 3 to 7 are closed beforehand, which leaves the talents step as the one still open,
    // with too few coins for it.
    PoorFirstTimeMenu() : FirstTimeMenu(40, {3, 4, 5, 6, 7}) {}
};

TEST_F(PoorFirstTimeMenu, TheTalentsStepIsStoredUnseenBelowAHundredCoins) {
    ASSERT_EQ(Shown(), -1);
    auto* tab = Find("MENU", "Tab 3")->GetComponent<Engine::Ui::Button>();
    // Opening the talents tab is the moment at which step 8 would be shown.
    ASSERT_TRUE(Engine::Ui::System::Click(*tab));
    Seconds(0.1);
    EXPECT_EQ(Shown(), -1);
    // Stored as done although it was never on screen, so reaching 100 coins later does not depend
    // on it still being open.
    EXPECT_TRUE(Done(8));
}

}  // namespace
