/*
 * Runs the screen controller inside a real game loop and checks the state it is in, the screens it
 * shows and the notifications it raises. The fixture builds the scene in code and records
 * notifications in a journal together with the state at that moment, so order is tested as well as
 * content. A typical test brings the controller to a known screen, calls an operation or a static
 * hook, takes the journal, then runs frames until the fades have ended and asks which screens are
 * shown. State, hooks, coins and preferences are static, so they outlive a single controller. A
 * derived fixture adds an asset folder for the icon loads.
 */
#include <gtest/gtest.h>
#include "ProcessTest.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameMain.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Prefs.h"
#include "engine/io/TempDirectory.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/SpriteLoader.h"
#include "engine/runtime/MainLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Display.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/System.h"
#include "engine/ui/tween/Tweens.h"
#include "game/GameRuntime.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/TYPELEVEL.h"
#include "game/template/core/UIManager.h"
#include "game/template/progression/DataManager.h"

namespace {

using Engine::Ui::Button;
using Engine::Ui::CanvasGroup;
using UISystems::GameState;
using UISystems::UIManager;
using GroupField = Engine::Ref<CanvasGroup> UIManager::*;

// The screens in the order the controller keeps them, then the tutorial it never touches.
constexpr std::array<std::pair<const char*, GroupField>, 11> kScreens = {{
    {"MENU", &UIManager::MENU},
    {"MENUGAME", &UIManager::MENUGAME},
    {"MENUPAUSE", &UIManager::MENUPAUSE},
    {"GAME", &UIManager::GAME},
    {"LEVELCOMPLETE", &UIManager::LEVELCOMPLETE},
    {"GAMEOVER", &UIManager::GAMEOVER},
    {"SETTINGS", &UIManager::SETTINGS},
    {"NOTIBOX", &UIManager::NOTIBOX},
    {"LOADING", &UIManager::LOADING},
    {"REWARDITEM", &UIManager::REWARDITEM},
    {"TUTORIAL", &UIManager::TUTORIAL},
}};

// A scene of the controller with its eleven screens (each a full-size button), a shop panel,
// two coin labels, the progress bar and the level caption; frames of 1/60 s with the UI and
// its tweens running. Every notification is written down in `journal`, with the state the
// controller is in at that moment.
struct ScreenController : ProcessTest {
    // Preferences are cleared first because OnStart chooses between the menu and the level by the
    // stored "First" key, and a key left by an earlier test would change that choice. The journal
    // is subscribed before the controller is built, so nothing the controller raises later is
    // missed.
    ScreenController() {
        Engine::Prefs::DeleteAll();
        JournalEveryNotification();
        manager = &Build(world);
    }
    ~ScreenController() override { Engine::Prefs::DeleteAll(); }

    // Takes the world as a parameter and returns the new controller without storing it in
    // `manager`, so a test can build a second controller after destroying the first. The screens
    // and fields are wired between BeginBuild and EndBuild, so the scene is complete when the
    // build is closed.
    UIManager& Build(Engine::World& into) {
        into.BeginBuild();
        Engine::Ui::Canvas& canvas = Engine::Ui::CreateCanvas(into, "Screens");
        UIManager& m = canvas.Object().AddComponent<UIManager>();
        // Creation order is also stacking order: a later screen lies above an earlier one. The tap
        // tests depend on this, for example SETTINGS over MENU and GAME over MENU.
        for (const auto& [name, field] : kScreens) {
            Engine::Ui::Rectangle& rect = Engine::Ui::CreateElement(name, canvas);
            rect.Stretch();
            CanvasGroup& group = rect.Object().AddComponent<CanvasGroup>();
            // Groups begin hidden and deaf to touches. This matters most for TUTORIAL, which the
            // controller never changes: visible from the start, it would fail the checks in Shown,
            // and it would lie over the other screens for taps.
            group.SetAlpha(0.0f);
            group.SetInteractable(false);
            group.SetBlocksTouches(false);
            auto& image = Engine::Ui::Create<Engine::Ui::Image>("Button", rect);
            image.Rect()->Stretch();
            Button& button = image.Object().AddComponent<Button>();
            // The name is copied into the callback, because the structured binding it comes from
            // ends with the loop pass while the button keeps the callback.
            button.Clicked().Add([this, n = std::string(name)] { presses.push_back(n); });
            m.*field = &group;
        }
        Engine::Ui::Rectangle& shop = Engine::Ui::CreateElement("SHOP", canvas);
        shop.Object().SetActive(false);
        m.shopManager = &shop.Object();
        // Two real labels let a test see that a coin update reaches more than the first one, and
        // the null entry added after them makes the same update step over an empty slot.
        for (int i = 0; i < 2; ++i) {
            m.coinsTexts.emplace_back(&Engine::Ui::Create<Engine::Ui::Label>("Coins", canvas));
        }
        m.coinsTexts.emplace_back(nullptr);  // a label slot left empty in the scene
        auto& bar = Engine::Ui::Create<Engine::Ui::Image>("Progress", canvas);
        // The bar is created after the screens and so lies above them. If it caught touches, it
        // could take a tap meant for the screen below.
        bar.SetCatchesTouches(false);
        m.progressBar = &bar.Object().AddComponent<Engine::Ui::Slider>();
        m.levelText = &Engine::Ui::Create<Engine::Ui::Label>("Level", canvas);
        into.EndBuild();
        return m;
    }

    static std::string State() { return std::string(UISystems::ToString(UIManager::gameState)); }
    void JournalEveryNotification() {
        // Builds a callback for a given name. The callback keeps the bare pointer, which is fine
        // for the string literals passed below, and it reads the state when the notification
        // fires, not when it is subscribed. SetMenuGame called on the menu therefore leaves
        // "pause@MENU" and then "menuGame@MENUGAME", which shows that the state changes between
        // the two.
        auto note = [this](const char* name) {
            return [this, name] { journal.push_back(std::string(name) + "@" + State()); };
        };
        UIManager::onPauseGameSet.Add(note("pause"));
        UIManager::onResumeGame.Add(note("resume"));
        UIManager::onMenuSet.Add(note("menu"));
        UIManager::onMenuGameSet.Add(note("menuGame"));
        UIManager::onMenuPauseSet.Add(note("menuPause"));
        UIManager::onGameSet.Add(note("game"));
        // The star count becomes part of the entry, as in "levelComplete(3)@LEVELCOMPLETE", so a
        // wrong count fails the same comparison as a wrong order.
        UIManager::onLevelCompleteSet.Add([this](int stars) {
            journal.push_back("levelComplete(" + std::to_string(stars) + ")@" + State());
        });
        UIManager::onGameoverSet.Add(note("gameover"));
        UIManager::onSettingsSet.Add(note("settings"));
        UIManager::onNotiBoxSet.Add(note("notiBox"));
        UIManager::onRetryButtonPressed.Add(note("retry"));
        UIManager::onNextLevelButtonPressed.Add(note("next"));
        UIManager::onLoadGame.Add(note("loadGame"));
        // The two tutorial entries carry the step id but no state, unlike the others:
        // "tutorial(9)".
        UIManager::onTotorial.Add(
            [this](int id) { journal.push_back("tutorial(" + std::to_string(id) + ")"); });
        UIManager::onCloseTotorial.Add(
            [this](int id) { journal.push_back("closeTutorial(" + std::to_string(id) + ")"); });
    }

    // Converts seconds to whole frames, rounding to the nearest so that a product just under a
    // whole number does not lose a frame. Seconds(0.7) runs 42 frames, which is the time the tests
    // allow for a fade, and Seconds(0.1) runs 6.
    void Seconds(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            loop.RunFrame();
        }
    }
    // Hands over the entries and leaves the journal empty, so the next call returns just what was
    // raised in between. Tests also call it and drop the result to forget their own setup.
    std::vector<std::string> TakeJournal() {
        std::vector<std::string> taken;
        taken.swap(journal);
        return taken;
    }
    // Goes through `manager`, so it must not be used once that controller has been destroyed. The
    // test with a second controller reads `second.canvases` instead.
    CanvasGroup& Screen(GroupField field) { return *((*manager).*field); }
    // The screens fully shown and taking touches, once the fades have ended.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const auto& [name, field] : kScreens) {
            const CanvasGroup& g = Screen(field);
            if (g.Alpha() == 1.0f && g.Interactable() && g.BlocksTouches()) {
                shown.emplace_back(name);
            } else {
                // A screen that is not fully shown must be fully hidden. A call in the middle of a
                // fade, or a screen at full alpha that refuses touches, therefore fails here
                // instead of being quietly left out of the list.
                EXPECT_EQ(g.Alpha(), 0.0f) << name << " is neither shown nor hidden";
            }
        }
        return shown;
    }
    // Brings the controller to the menu with the fades ended and the journal empty. The stored
    // "First" value is what sends OnStart to the menu and not into the level.
    void StartAsReturningPlayer() {
        Engine::Prefs::SetInt("First", 1);
        manager->OnStart();
        Seconds(0.7);
        TakeJournal();
    }
    // A tap in the middle of the display: the topmost screen that takes touches gets it.
    std::vector<std::string> TapMiddle() {
        // Clearing first makes the result the outcome of this tap alone; an empty list means that
        // no screen button took it.
        presses.clear();
        Engine::Ui::System::PressAt({270.0f, 480.0f});
        return presses;
    }

    using Journal = std::vector<std::string>;
    // Both lists are declared before `run` and so are destroyed after it. The callbacks that write
    // to them stay valid while the run and its scene are torn down.
    Journal journal;
    std::vector<std::string> presses;
    Lanehold::GameRuntime run{Lanehold::GameRunSettings::Bare()};
    // These references are bound from `run`, so they must stay declared below it: members are
    // initialised in declaration order.
    Engine::World& world = run.GetWorld();
    Engine::MainLoop& loop = run.Loop();
    Engine::PhysicsWorld& physics = run.Physics();
    UIManager* manager = nullptr;
};

// With no "First" key stored, OnStart passes over the menu, stores 1 and enters the game. The
// resume notification still carries MENU because it is raised before the state changes; the other
// two follow the change.
TEST_F(ScreenController, FirstLaunchGoesStraightIntoTheLevel) {
    Engine::LogCapture log;
    manager->OnStart();
    EXPECT_EQ(UIManager::gameState, GameState::GAME);
    EXPECT_EQ(Engine::Prefs::GetInt("First"), 1);
    EXPECT_EQ(TakeJournal(), (Journal{"resume@MENU", "game@GAME", "loadGame@GAME"}));
    // An error-level entry for "First" is expected on a first launch, although nothing has failed.
    // The returning player's test expects none.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "First"), 1u);
    Seconds(0.7);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"GAME"}));
    // ASSERT stops the test here, because the loop below indexes ten entries and would read past
    // the end of a shorter list.
    ASSERT_EQ(manager->canvases.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(manager->canvases[i], &Screen(kScreens[i].second)) << kScreens[i].first;
    }
}

TEST_F(ScreenController, ReturningPlayerStartsOnTheMenu) {
    Engine::Prefs::SetInt("First", 1);
    Engine::LogCapture log;
    manager->OnStart();
    EXPECT_EQ(UIManager::gameState, GameState::MENU);
    // The state was already MENU before the start, so the pause entry and the menu entry carry the
    // same state.
    EXPECT_EQ(TakeJournal(), (Journal{"pause@MENU", "menu@MENU"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "SetMenu"), 1u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "First"), 0u);
    Seconds(0.7);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"MENU"}));
}

// The first call raises the notification with id 9 and logs it. The next two find the step already
// asked for and add neither an entry nor a log line.
TEST_F(ScreenController, TheElementStepIsAskedForAndLoggedOnceHoweverManyHitsAskAgain) {
    Engine::Prefs::SetInt("First", 1);
    manager->OnStart();
    TakeJournal();
    Engine::LogCapture log;
    for (int hit = 0; hit < 3; ++hit) {
        manager->SetTutorialElement();
    }
    EXPECT_EQ(TakeJournal(), (Journal{"tutorial(9)"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "set tutorial id: 9"), 1u);
}

TEST_F(ScreenController, WithoutTheStartScreenEveryLaunchGoesIntoTheLevel) {
    Engine::Prefs::SetInt("First", 1);
    // The switch outweighs the stored "First" value: the notifications are the same three as on a
    // first launch, although the key says the player has been here before.
    manager->isShowStart = false;
    manager->OnStart();
    EXPECT_EQ(UIManager::gameState, GameState::GAME);
    EXPECT_EQ(TakeJournal(), (Journal{"resume@MENU", "game@GAME", "loadGame@GAME"}));
}

TEST_F(ScreenController, ASecondStartInTheProcessOnlyRebuildsAndResubscribes) {
    StartAsReturningPlayer();
    // Moves the static state away from MENU, so the test can tell a state that was kept from one
    // that a fresh start would have set.
    UIManager::setGameDelegate.Invoke();
    ASSERT_EQ(UIManager::gameState, GameState::GAME);
    TakeJournal();

    // The scene is loaded again: a new controller over new screens.
    world.Destroy(manager->Object());
    // Destroy takes full effect with the flush, and the old controller must be gone before Build
    // so that `instance` can pass to the new one. From here on `manager` points at a destroyed
    // object, which is why the rest of the test uses `second`.
    world.FlushDestroys();
    UIManager& second = Build(world);
    EXPECT_EQ(UIManager::instance, &second) << "the first live controller is gone";
    // Two starts in a row would show a doubled subscription: the menu hook invoked below would
    // then leave four entries instead of two.
    second.OnStart();
    second.OnStart();
    EXPECT_EQ(TakeJournal(), Journal{});
    EXPECT_EQ(UIManager::gameState, GameState::GAME);
    EXPECT_EQ(second.canvases.size(), 10u);
    for (const auto& group : second.canvases) {
        EXPECT_EQ(group->Alpha(), 0.0f) << "nothing is shown";
    }
    // The global hooks drive the new controller, once.
    UIManager::setMenuDelegate.Invoke();
    EXPECT_EQ(TakeJournal(), (Journal{"pause@GAME", "menu@MENU"}));
    world.Destroy(second.Object());
    world.FlushDestroys();
    // The hook is static and outlives the controller. An empty journal after this call shows that
    // the destroyed controller is no longer subscribed.
    UIManager::setMenuDelegate.Invoke();
    EXPECT_EQ(TakeJournal(), Journal{}) << "a destroyed controller leaves the hooks";
}

TEST_F(ScreenController, EachScreenOperationRaisesItsNotificationsInOrder) {
    StartAsReturningPlayer();
    UIManager& m = *manager;
    // The rows run in order on one controller, and each starts where the one before it ended. That
    // is why SetMenuPause expects "pause@MENUGAME": MENUGAME is the state left by the row above.
    // Adding, removing or moving a row changes what the next one must expect.
    struct Case {
        const char* name;
        std::function<void()> operation;
        GameState state;
        Journal raised;
        std::vector<std::string> shown;
    };
    // Not every screen replaces the last. The notification box leaves the settings visible beneath
    // it, and SetMenu then hides both. The two tutorial rows raise their entry without changing
    // the state or the screens. No loading time is set in this test, so the next level button
    // leads from LEVELCOMPLETE straight to GAME.
    const Case cases[] = {
        {"SetMenuGame",
         [&] { m.SetMenuGame(); },
         GameState::MENUGAME,
         {"pause@MENU", "menuGame@MENUGAME"},
         {"MENUGAME"}},
        {"SetMenuPause",
         [&] { m.SetMenuPause(); },
         GameState::MENUPAUSE,
         {"pause@MENUGAME", "menuPause@MENUPAUSE"},
         {"MENUPAUSE"}},
        {"SetGame",
         [&] { m.SetGame(); },
         GameState::GAME,
         {"resume@MENUPAUSE", "game@GAME"},
         {"GAME"}},
        {"SetLevelComplete",
         [&] { m.SetLevelComplete(3); },
         GameState::LEVELCOMPLETE,
         {"pause@GAME", "levelComplete(3)@LEVELCOMPLETE"},
         {"LEVELCOMPLETE"}},
        {"NextLevelButtonCallback",
         [&] { m.NextLevelButtonCallback(); },
         GameState::GAME,
         {"resume@LEVELCOMPLETE", "game@GAME", "next@GAME"},
         {"GAME"}},
        {"SetGameover",
         [&] { m.SetGameover(); },
         GameState::GAMEOVER,
         {"pause@GAME", "gameover@GAMEOVER"},
         {"GAMEOVER"}},
        {"SetRewardHero",
         [&] { m.SetRewardHero("H001"); },
         GameState::REWARDITEM,
         {},
         {"REWARDITEM"}},
        {"SetSettings",
         [&] { m.SetSettings(); },
         GameState::SETTINGS,
         {"settings@SETTINGS"},
         {"SETTINGS"}},
        {"SetNotiBox over the settings",
         [&] { m.SetNotiBox(); },
         GameState::NOTIBOX,
         {"notiBox@NOTIBOX"},
         {"SETTINGS", "NOTIBOX"}},
        {"SetMenu",
         [&] { m.SetMenu(); },
         GameState::MENU,
         {"pause@NOTIBOX", "menu@MENU"},
         {"MENU"}},
        {"SetTutorial",
         [&] { m.SetTutorialElement(); },
         GameState::MENU,
         {"tutorial(9)"},
         {"MENU"}},
        {"CloseTutorial",
         [&] { m.CloseTutorialElement(); },
         GameState::MENU,
         {"closeTutorial(9)"},
         {"MENU"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.operation();
        EXPECT_EQ(UIManager::gameState, c.state);
        // The journal is taken before frames run, so the notifications have to be raised inside
        // the call itself. The visible screens are checked after the fades.
        EXPECT_EQ(TakeJournal(), c.raised);
        Seconds(0.7);
        EXPECT_EQ(Shown(), c.shown);
    }
    EXPECT_TRUE(m.canvasesShow.empty()) << "SetMenu empties the overlays";
    EXPECT_EQ(Screen(&UIManager::TUTORIAL).Alpha(), 0.0f) << "never the controller's";
}

// Two things are needed for the loading screen: an end screen to come from and a loading time
// above zero. Once SetGame is called, the state stays LOADING until the time has run out, and then
// becomes GAME.
TEST_F(ScreenController, FromAnEndScreenTheLoadingScreenComesFirst) {
    StartAsReturningPlayer();
    manager->timerLoading = 2;
    manager->SetLevelComplete(3);
    Seconds(0.7);
    TakeJournal();

    manager->SetGame();
    EXPECT_EQ(UIManager::gameState, GameState::LOADING);
    EXPECT_EQ(TakeJournal(), (Journal{"resume@LEVELCOMPLETE", "game@LOADING"}))
        << "the game screen's notification does not wait for the loading screen";
    Seconds(0.7);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"LOADING"}));
    // Brackets the two-second loading time, which is 120 frames. The 0.7 s above and this 1.2 s
    // make 114 frames, still loading; the 0.2 s below brings the total to 126, past the end.
    Seconds(1.2);
    EXPECT_EQ(UIManager::gameState, GameState::LOADING);
    Seconds(0.2);
    EXPECT_EQ(UIManager::gameState, GameState::GAME);
    // The end of the loading raises nothing, because the resume and game notifications were
    // already raised when SetGame was called.
    EXPECT_EQ(TakeJournal(), Journal{});
    Seconds(0.7);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"GAME"}));
}

TEST_F(ScreenController, FromTheMenuOrWithoutALoadingTimeTheGameScreenComesAtOnce) {
    struct Case {
        const char* name;
        float timerLoading;
        std::function<void(UIManager&)> before;
    };
    // Each row lacks one of the two conditions for a loading screen. The menu row has a time of 2
    // but no end screen, while the other two come from an end screen with a time of 0 or -1. The
    // `before` step sets the starting screen anew, since the previous row ends in GAME.
    const Case cases[] = {
        {"menu with a loading time", 2.0f, [](UIManager& m) { m.SetMenu(); }},
        {"game over without one", 0.0f, [](UIManager& m) { m.SetGameover(); }},
        {"level complete with a negative one", -1.0f, [](UIManager& m) { m.SetLevelComplete(3); }},
    };
    StartAsReturningPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->timerLoading = c.timerLoading;
        c.before(*manager);
        Seconds(0.7);
        manager->SetGame();
        EXPECT_EQ(UIManager::gameState, GameState::GAME);
        Seconds(0.7);
        EXPECT_EQ(Shown(), (std::vector<std::string>{"GAME"}));
    }
}

// The retry callback first does what SetGame does, which sets LOADING, and then sets GAME and
// raises its own notification. The journal shows it as "game@LOADING" followed by "retry@GAME".
// During the wait the state therefore says GAME while the loading screen is the one displayed.
TEST_F(ScreenController, RetryLeavesTheStateInGameEvenWhileLoading) {
    StartAsReturningPlayer();
    manager->timerLoading = 2;
    manager->SetGameover();
    TakeJournal();
    manager->RetryButtonCallback();
    EXPECT_EQ(UIManager::gameState, GameState::GAME);
    EXPECT_EQ(TakeJournal(), (Journal{"resume@GAMEOVER", "game@LOADING", "retry@GAME"}));
    Seconds(0.7);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"LOADING"}));
    // Together with the 0.7 s above this makes 2.2 s, past the loading time of 2, so the loading
    // screen gives way to the game screen.
    Seconds(1.5);
    EXPECT_EQ(UIManager::gameState, GameState::GAME);
    Seconds(0.7);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"GAME"}));

    // From the menu the play button goes the same way, without a loading screen.
    manager->SetMenu();
    TakeJournal();
    // The loading time is still 2 at this point, so it is the menu state alone that lets the game
    // screen come at once.
    manager->RetryButtonCallback();
    EXPECT_EQ(TakeJournal(), (Journal{"resume@MENU", "game@GAME", "retry@GAME"}));
}

// The two ways into the settings differ in the overlay list. SetSettingsOnMenu leaves two entries
// in `canvasesShow` and closing leads to the menu; SetSettings called from the game leaves it
// empty and closing leads to the game. Both ways back raise the full notifications of the screen
// they return to.
TEST_F(ScreenController, CloseSettingsReturnsWhereTheSettingsWereOpenedFrom) {
    StartAsReturningPlayer();
    manager->SetSettingsOnMenu();
    EXPECT_EQ(UIManager::gameState, GameState::SETTINGS);
    EXPECT_EQ(manager->canvasesShow.size(), 2u);
    Seconds(0.7);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"MENU", "SETTINGS"}));
    EXPECT_EQ(TapMiddle(), (std::vector<std::string>{"SETTINGS"})) << "the settings lie on top";
    TakeJournal();
    manager->CloseSettings();
    EXPECT_EQ(UIManager::gameState, GameState::MENU);
    EXPECT_TRUE(manager->canvasesShow.empty());
    EXPECT_EQ(TakeJournal(), (Journal{"pause@SETTINGS", "menu@MENU"}));
    Seconds(0.7);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"MENU"}));

    // Opened from the game, with nothing stacked: back to the game.
    manager->SetGame();
    manager->SetSettings();
    EXPECT_TRUE(manager->canvasesShow.empty());
    TakeJournal();
    manager->CloseSettings();
    EXPECT_EQ(UIManager::gameState, GameState::GAME);
    EXPECT_EQ(TakeJournal(), (Journal{"resume@SETTINGS", "game@GAME"}));
    Seconds(0.7);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"GAME"}));
}

// The shop is a plain object switched on and off, not one of the faded groups, so Shown reports an
// empty list while it is open. Opening it changes the state but raises no notification.
TEST_F(ScreenController, TheShopHidesEveryScreenAndClosesToTheMenu) {
    StartAsReturningPlayer();
    manager->SetShop();
    EXPECT_EQ(UIManager::gameState, GameState::SHOP);
    EXPECT_TRUE(manager->shopManager->ActiveSelf());
    EXPECT_EQ(TakeJournal(), Journal{});
    Seconds(0.7);
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    manager->CloseShop();
    EXPECT_FALSE(manager->shopManager->ActiveSelf());
    EXPECT_EQ(UIManager::gameState, GameState::MENU);
    Seconds(0.7);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"MENU"}));
}

TEST_F(ScreenController, AHiddenScreenRefusesTouchesAtOnceWhileItFades) {
    StartAsReturningPlayer();
    EXPECT_EQ(TapMiddle(), (std::vector<std::string>{"MENU"}));
    manager->RetryButtonCallback();
    Seconds(0.7);
    EXPECT_EQ(TapMiddle(), (std::vector<std::string>{"GAME"}));

    // The game screen lies over the menu.
    manager->SetMenu();
    // One frame is enough to start both fades but far too short to end them. In this span alpha
    // and touches disagree: the game screen is still nearly opaque and lies on top, yet the tap
    // must reach the menu. Shown would fail here, as neither screen is at 0 or 1.
    loop.RunFrame();
    EXPECT_GT(Screen(&UIManager::GAME).Alpha(), 0.8f) << "still fading out";
    EXPECT_LT(Screen(&UIManager::MENU).Alpha(), 0.2f) << "still fading in";
    EXPECT_EQ(TapMiddle(), (std::vector<std::string>{"MENU"}))
        << "the game screen no longer takes the touch";
}

// CloseMenu raises the resume and game notifications of SetGame and then a resume of its own, by
// now in state GAME. A listener of onResumeGame must therefore cope with being called twice for
// one close.
TEST_F(ScreenController, CloseMenuResumesTwice) {
    StartAsReturningPlayer();
    manager->RetryButtonCallback();
    manager->SetMenuGame();
    TakeJournal();
    manager->CloseMenu();
    EXPECT_EQ(UIManager::gameState, GameState::GAME);
    EXPECT_EQ(TakeJournal(), (Journal{"resume@MENUGAME", "game@GAME", "resume@GAME"}));
}

// The card screen's choice or the pause screen's resume can land after the level has ended
// under it (an enemy shot flies on while paused): the end screen stays, with its way out.
TEST_F(ScreenController, CloseMenuLeavesAnEndScreenAlone) {
    StartAsReturningPlayer();
    manager->RetryButtonCallback();
    manager->SetMenuGame();
    manager->SetGameover();
    TakeJournal();
    manager->CloseMenu();
    EXPECT_EQ(UIManager::gameState, GameState::GAMEOVER);
    EXPECT_EQ(TakeJournal(), Journal{});
    // The same rule from the pause screen and with the other end state: a level completed over the
    // pause screen is not closed by the late resume.
    manager->SetMenuPause();
    manager->SetLevelComplete(3);
    manager->CloseMenu();
    EXPECT_EQ(UIManager::gameState, GameState::LEVELCOMPLETE);
}

// Code without a pointer to the controller can reach it through these static delegates. They take
// effect here because the start has already run, and their arguments pass through: 0.4 becomes the
// bar's value and 2 the star count in the journal.
TEST_F(ScreenController, TheGlobalHooksDriveTheController) {
    StartAsReturningPlayer();
    UIManager::setGameDelegate.Invoke();
    EXPECT_EQ(UIManager::gameState, GameState::GAME);
    UIManager::updateProgressBarDelegate.Invoke(0.4f);
    EXPECT_FLOAT_EQ(manager->progressBar->Value(), 0.4f);
    UIManager::setLevelCompleteDelegate.Invoke(2);
    EXPECT_EQ(UIManager::gameState, GameState::LEVELCOMPLETE);
    UIManager::setGameoverDelegate.Invoke();
    EXPECT_EQ(UIManager::gameState, GameState::GAMEOVER);
    UIManager::setSettingsDelegate.Invoke();
    EXPECT_EQ(UIManager::gameState, GameState::SETTINGS);
    UIManager::setMenuDelegate.Invoke();
    EXPECT_EQ(UIManager::gameState, GameState::MENU);
    // Taken once at the end, the journal also shows what is absent: the progress bar hook raises
    // nothing, and the settings hook raises no pause before its own entry.
    EXPECT_EQ(TakeJournal(),
              (Journal{"resume@MENU", "game@GAME", "pause@GAME", "levelComplete(2)@LEVELCOMPLETE",
                       "pause@LEVELCOMPLETE", "gameover@GAMEOVER", "settings@SETTINGS",
                       "pause@SETTINGS", "menu@MENU"}));
}

TEST_F(ScreenController, TheGameScreenStartsWithAnEmptyBarAndTheLevelCaption) {
    StartAsReturningPlayer();
    // Leaves the bar partly filled, so the zero read after SetGame shows a reset and not an
    // untouched starting value.
    manager->UpdateProgressBar(0.7f);
    // The caption is the stored number plus one: a saved 4 reads "Level 5".
    UISystems::PlayerPrefsManager::SaveLevel(4);
    manager->SetGame();
    EXPECT_EQ(manager->progressBar->Value(), 0.0f);
    EXPECT_EQ(manager->levelText->Text(), "Level 5") << "without a store, the level key";

    // With the progression store, the chapter it will play.
    auto& store = world.CreateObject("DataManager").AddComponent<TemplateSystems::DataManager>();
    // The store holds 2 while the level key still holds 4, so "Level 3" shows that the store is
    // preferred once it exists.
    store.SaveLevel(2);
    manager->SetGame();
    EXPECT_EQ(manager->levelText->Text(), "Level 3");
    // The largest chapter a store can hold is shown, not wrapped round.
    store.SaveLevel(2147483647);
    manager->SetGame();
    EXPECT_EQ(manager->levelText->Text(), "Level 2147483647");
    world.Destroy(store.Object());
    world.FlushDestroys();
}

TEST_F(ScreenController, ALevelWonPlaysTheCompletionEffects) {
    Engine::SceneObject& effects = world.CreateObject("Confetti");
    auto& confetti = effects.AddComponent<Engine::ParticleSystem>();
    // Stopped first, so that the playing state seen at the end can come from SetLevelComplete. The
    // null entry beside it in the list must be stepped over.
    confetti.Stop();
    manager->effectCompletes = {&confetti, nullptr};
    manager->SetLevelComplete(3);
    EXPECT_TRUE(confetti.IsPlaying());
}

TEST_F(ScreenController, CoinLabelsFollowTheStoreBalance) {
    // Assigning the static balance directly tells no label, so UpdateCoins has to be called. The
    // test never calls OnStart, which shows that the labels follow the balance without it.
    TemplateSystems::DataManager::COINS = 120;
    manager->UpdateCoins();
    EXPECT_EQ(manager->coinsTexts[0]->Text(), "120");
    EXPECT_EQ(manager->coinsTexts[1]->Text(), "120");

    // A negative amount spends: 120 - 20 leaves 100, which is written to the preferences and to
    // the labels in the same call.
    UIManager::AddCoins(-20);
    EXPECT_EQ(TemplateSystems::DataManager::COINS, 100);
    EXPECT_EQ(Engine::Prefs::GetInt("COINS"), 100) << "stored at once";
    EXPECT_EQ(manager->coinsTexts[0]->Text(), "100");
    TemplateSystems::DataManager::AddCoins(5);
    EXPECT_EQ(manager->coinsTexts[1]->Text(), "105") << "the store tells every label";

    // Entering the game refreshes them too.
    TemplateSystems::DataManager::COINS = 7;
    manager->SetGame();
    EXPECT_EQ(manager->coinsTexts[0]->Text(), "7");
}

TEST_F(ScreenController, AWaitRunsItsActionAfterGameSecondsAndDiesWithTheController) {
    int ran = 0;
    UIManager::CallWaitAction(1.0f, [&] { ++ran; });
    // This wait has no action and falls due within the 0.9 s below, so its end must pass without a
    // call.
    UIManager::CallWaitAction(0.5f, nullptr);
    // 54 frames are short of the one-second wait and the 12 that follow take it past 60, so the
    // action has to run between the two checks, and once.
    Seconds(0.9);
    EXPECT_EQ(ran, 0);
    Seconds(0.2);
    EXPECT_EQ(ran, 1);

    // Waits belong to the controller: this one is pending when the controller is destroyed, and
    // the 1.5 s that follow would have been enough to run it.
    UIManager::CallWaitAction(1.0f, [&] { ++ran; });
    world.Destroy(manager->Object());
    world.FlushDestroys();
    Seconds(1.5);
    EXPECT_EQ(ran, 1);
    Engine::LogCapture log;
    // With no live controller the static call logs a single warning and starts no wait.
    UIManager::CallWaitAction(1.0f, [&] { ++ran; });
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u) << "no controller to wait on";
}

// Icons come from the asset folder by address, a frame or more after they are asked for.
struct IconLoads : ScreenController {
    // The base fixture has already built the scene by now, so the image can be placed under the
    // menu screen. Loads use addresses relative to this folder, such as "icons/H001.png"; H001 and
    // 07 are the two pictures that exist.
    IconLoads() {
        Engine::DataPaths::SetAssetDir(assets.Path());
        std::filesystem::create_directories(assets / "icons");
        std::filesystem::create_directories(assets / "equipments");
        WritePng(assets / "icons" / "H001.png");
        WritePng(assets / "equipments" / "07.png");
        image = &Engine::Ui::Create<Engine::Ui::Image>("Icon", *manager->MENU);
    }
    // The header of a 2 x 2 picture is all the loader reads.
    static void WritePng(const std::filesystem::path& file) {
        const unsigned char bytes[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0,
                                       0,    13,  'I', 'H', 'D',  'R',  0,    0,    0, 2,
                                       0,    0,   0,   2,   8,    6,    0,    0,    0};
        // Binary mode is needed because the array contains line feed bytes, which text mode on
        // Windows would expand. The temporary stream closes at the end of the statement, so the
        // file is complete before a load can ask for it.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes), sizeof(bytes));
    }
    Engine::Testing::TempDirectory assets;
    Engine::Ui::Image* image = nullptr;
};

TEST_F(IconLoads, ALoadedIconShowsItsSprite) {
    // Switched off first, so the check below shows that a finished load also makes the image's
    // object active.
    image->Object().SetActive(false);
    manager->LoadIcon("H001", image);
    EXPECT_FALSE(image->HasSprite()) << "never inside the call";
    Seconds(0.1);
    EXPECT_EQ(image->Sprite(), "icons/H001.png");
    EXPECT_TRUE(image->Object().ActiveSelf());

    // Removes the first icon, so the next check cannot pass on the old sprite. For the ids used in
    // these tests the file is named by the last two digits: "310107" gives "equipments/07.png".
    image->SetSprite("");
    manager->LoadIconEquipments("310107", image);
    Seconds(0.1);
    EXPECT_EQ(image->Sprite(), "equipments/07.png") << "by the item's image id";
}

// Neither address has a file. Both loads aim at the same image, and each reports its own failure
// with the address it tried before the image is left hidden.
TEST_F(IconLoads, AMissingIconIsLoggedAndHidden) {
    Engine::LogCapture log;
    manager->LoadIcon("H404", image);
    manager->LoadIconEquipments("310199", image);
    Seconds(0.1);
    EXPECT_FALSE(image->HasSprite());
    EXPECT_FALSE(image->Object().ActiveSelf());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Failed to load icon at icons/H404.png"), 1u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Failed to load icon at equipments/99.png"), 1u);
}

// One of the pending loads would succeed and the other would fail, and the image is destroyed
// before either ends. Neither may touch it, and even the failing one logs no error. A null image
// given from the start is passed over just as quietly.
TEST_F(IconLoads, AnImageGoneBeforeTheLoadEndsIsLeftAlone) {
    Engine::LogCapture log;
    manager->LoadIconEquipments("310107", image);
    manager->LoadIcon("H404", image);
    world.Destroy(image->Object());
    world.FlushDestroys();
    Seconds(0.1);
    manager->LoadIconEquipments("310107", nullptr);
    Seconds(0.1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
