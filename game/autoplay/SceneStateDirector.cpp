/*
 * Turns the name of a state into a path through the running game and flags when its end is
 * reached. PrepareSave seeds the store before a scene loads; Join then makes the director and a
 * switched-off autoplayer, both kept across loads. Once active, the director runs one coroutine,
 * Script, which waits on the shared UI state, sends touches to controls and lends the game to the
 * autoplayer where a fight is needed. A press does not wait for its control, so the wait for its
 * screen must come first. A missing control sets the failed flag, yet the script runs on to its
 * end.
 */
#include "game/autoplay/SceneStateDirector.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/System.h"
#include "game/autoplay/Autoplayer.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/core/PlayerStatsManager.h"
#include "game/gameplay/level_system/LevelController.h"
#include "game/scene/SceneNames.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/UIManager.h"
#include "game/template/menu/EquipmentUI.h"
#include "game/template/menu/ItemEquipmentUI.h"
#include "game/template/menu/MergeCompletePopup.h"
#include "game/template/menu/MergeUI.h"
#include "game/template/progression/DataManager.h"
#include "game/template/screens/UIGameCtr.h"
#include "game/template/tutorial/TutorialManager.h"

namespace Lanehold {

using Engine::Routine;
using Engine::WaitSeconds;
using Engine::WaitUntil;
using Korvex::LevelSystem::LevelController;
using UISystems::GameState;
using UISystems::UIManager;

namespace {

// The director's own finger, apart from the mouse (0) and the autoplayer's (7).
constexpr int kPointer = 8;
// Every id that has a tutorial step.
constexpr int kTutorialIds[] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// A balance long enough to show how counts are written.
constexpr int kRichCoins = 1234567;

// Script picks its path by these names, so a new entry needs a branch there, and one in
// PrepareSave if it starts from another save. A name without a branch ends on the menu's home
// page, as "home" does on purpose.
const std::vector<SceneStateDirector::State> kStates = {
    {"loading", "the loading screen and its bar"},
    {"tutorial-0", "first launch: the first step, tap the button"},
    {"tutorial-10", "the second step, after the first tap: the combo meter"},
    {"tutorial-11", "the first card offer's step"},
    {"tutorial-9", "the element guide, opened by the first hit on an enemy"},
    {"tutorial-3", "the first menu step: the tabs"},
    {"tutorial-4", "the equipment page's step: an item"},
    {"tutorial-5", "the item popup's step: equip"},
    {"tutorial-6", "after equipping: switch the hero"},
    {"tutorial-7", "after switching the hero: back to a tab"},
    {"tutorial-8", "the talents page's step"},
    {"fight-early", "twelve seconds into chapter 1"},
    {"fight-late", "two and a half minutes into chapter 1"},
    {"base-hit", "the moment the base takes a fifth of its health in one hit"},
    {"low-health", "the base at a fifth of its health"},
    {"boss", "the boss of chapter 1 has come"},
    {"level-up", "the moment the player levels up"},
    {"cards", "a card offer, settled"},
    {"pause", "the pause screen"},
    {"pause-home", "the pause screen asking whether to leave the level"},
    {"settings-pause", "the settings opened from the pause screen"},
    {"win", "chapter 1 won"},
    {"loss", "a level lost"},
    {"new-hero", "the new hero after the first win"},
    {"home", "the home page of the menu"},
    {"equipment", "the equipment page"},
    {"item-popup", "an item's popup over the equipment page"},
    {"merge", "the merge panel"},
    {"new-item", "the new item a merge made"},
    {"talents", "the talents page"},
    {"shop", "the shop"},
    {"settings", "the settings over the menu"},
};

bool Is(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// False while there is no UI manager yet, so a wait can ask this from the first frame on.
bool Shows(GameState state) {
    return UIManager::instance && UIManager::gameState == state;
}

Korvex::PlayerStatsManager* Stats() {
    return Korvex::PlayerController::StatsManager();
}

}  // namespace

const std::vector<SceneStateDirector::State>& SceneStateDirector::States() {
    return kStates;
}

// The comparison goes through string_view, so it is the text that counts and not the pointer.
bool SceneStateDirector::Known(std::string_view name) {
    return std::any_of(kStates.begin(), kStates.end(),
                       [&](const State& s) { return name == s.name; });
}

std::string SceneStateDirector::Names() {
    std::string names;
    for (const State& s : kStates) {
        names += (names.empty() ? "" : ", ") + std::string(s.name);
    }
    return names;
}

// Marks every listed tutorial step done except those the state has to pass through. For
// "tutorial-5" the steps 3 to 7 stay open and 0, 8, 9, 10 and 11 are saved; for "shop" all ten are
// saved. The first-launch states return before anything is written and start from the store as it
// is found.
void SceneStateDirector::PrepareSave(std::string_view name) {
    if (name == "loading" || Is(name, {"tutorial-0", "tutorial-10", "tutorial-11", "tutorial-9"})) {
        return;  // a first launch
    }
    // A returning player: the menu first, every step done but the ones on the way.
    Engine::Prefs::SetInt("First", 1);
    // The steps 3 to 7 follow one another, so a state anywhere in the chain leaves the whole chain
    // open.
    const bool menuChain =
        Is(name, {"tutorial-3", "tutorial-4", "tutorial-5", "tutorial-6", "tutorial-7"});
    for (int id : kTutorialIds) {
        const bool onTheWay =
            (menuChain && id >= 3 && id <= 7) || (name == "tutorial-8" && id == 8);
        if (!onTheWay) {
            UISystems::PlayerPrefsManager::SaveTutorial(id);
        }
    }
    // The menu tutorials start with 500 coins, all other returning players with the long balance.
    UISystems::PlayerPrefsManager::SaveCoins(menuChain || name == "tutorial-8" ? 500 : kRichCoins);
}

SceneStateDirector& SceneStateDirector::Join(Engine::World& world, std::string name) {
    Engine::SceneObject& object = world.CreateObject("[SCENE STATE]");
    world.KeepAcrossLoads(object);
    auto& director = object.AddComponent<SceneStateDirector>(std::move(name));
    // It plays where the moment needs play; off until then.
    Engine::SceneObject& playing = world.CreateObject("[AUTOPLAY]");
    // The autoplayer is switched on only later, in the game scene. Without this it would go with
    // the scene it was made in, and Autoplay would have nothing to switch.
    world.KeepAcrossLoads(playing);
    director.player_ = &playing.AddComponent<Autoplayer>(5.0, false);
    director.player_->SetEnabled(false);
    return director;
}

void SceneStateDirector::OnFirstActive() {
    StartRoutine(Script());
}

// Does nothing when the autoplayer is gone, so the script can call it without asking.
void SceneStateDirector::Autoplay(bool on) {
    if (player_) {
        player_->SetEnabled(on);
    }
}

// Only the first reason is logged, since later ones tend to follow from it. The flag does not stop
// Script: Done still comes true at the end, and a caller has to ask both.
void SceneStateDirector::Fail(const std::string& why) {
    if (!failed_) {
        Engine::Log::Error("scene state " + name_ + ": " + why);
    }
    failed_ = true;
}

// Walks down by name: the first name is looked up in the world, each further one among the
// descendants of the object found before it. The first name not found ends the walk with null. The
// path must hold at least one name, as its front is read unchecked.
Engine::SceneObject* SceneStateDirector::Find(const std::vector<std::string>& path) const {
    Engine::SceneObject* at = Object().GetWorld().FindObject(path.front());
    for (size_t i = 1; at && i < path.size(); ++i) {
        at = at->FindDescendant(path[i]);
    }
    return at;
}

// The lookup happens once, when the coroutine runs, with no retry for a screen still on its way.
// The names are taken by value so that they live in the coroutine's own frame. The last name of
// the path is the one a failure reports.
Routine SceneStateDirector::Press(std::string screen, std::string control, std::string inside) {
    std::vector<std::string> path{screen, control};
    if (!inside.empty()) {
        path.push_back(inside);
    }
    co_await PressObject(Find(path), path.back());
}

// An object that is null, has no Rectangle or is hidden by itself or a parent counts as missing:
// Fail notes it and the caller goes on.
Routine SceneStateDirector::PressObject(const Engine::SceneObject* object, std::string what) {
    const auto* rect = object ? object->GetComponent<Engine::Ui::Rectangle>() : nullptr;
    if (!rect || !object->ActiveInHierarchy()) {
        Fail("no " + what + " to press");
        co_return;
    }
    // The layout is brought up to date first, so that the centre is where the control stands now
    // and not where it stood before a screen opened or moved.
    Engine::Ui::System::UpdateLayout();
    const glm::vec2 at = Engine::Ui::System::ScreenCenter(*rect);
    Engine::Ui::Input::PushPress(kPointer, at);
    Engine::Ui::Input::PushRelease(kPointer, at);
    // Press and release are queued together; the two frames give the game time to take them before
    // the next step looks at the result.
    co_await Engine::WaitFrames(2);
}

// Also the way into a fight for a returning player. Only an empty bag is filled, so items already
// in the save stay as they are. It is filled before a caller opens the equipment page, and three
// of the eight entries share one id.
Routine SceneStateDirector::Menu() {
    co_await WaitUntil([] { return Shows(GameState::MENU); });
    // Something in the bag to show, to open and to merge.
    if (auto* store = TemplateSystems::DataManager::Instance();
        store && store->BagEquipmentData().empty()) {
        std::vector<TemplateSystems::EquipmentItemRef> bag;
        for (const char* id :
             {"100002", "100002", "100002", "120005", "130010", "140007", "150001", "100101"}) {
            bag.push_back(std::make_shared<TemplateSystems::EquipmentItemData>(
                TemplateSystems::EquipmentItemData{id, 2, 0, 0,
                                                   TemplateSystems::TypeRarity::Common}));
        }
        store->SetBagEquipmentData(std::move(bag));
        store->SaveData();
    }
    co_await WaitSeconds(1.0);
}

// From the menu, or before the UI exists, it goes through the menu and its play button; from
// another screen it waits for the level directly. It returns with the autoplayer off, so a caller
// that needs more play must switch it on again. The time played is at least `seconds`, longer if
// an overlay is open when they are up.
Routine SceneStateDirector::Fight(double seconds) {
    if (Shows(GameState::MENU) || !UIManager::instance) {
        co_await Menu();
        co_await Press(SceneNames::kMenu, SceneNames::kPlayButton);
    }
    co_await WaitUntil([] { return LevelController::IsLevelRunning(); });
    Autoplay(true);
    co_await WaitSeconds(seconds);
    // Not in the middle of a card offer or the autoplayer's look at the pause screen.
    co_await WaitUntil([] { return Shows(GameState::GAME); });
    Autoplay(false);
}

// The autoplayer plays, and answers earlier steps, until the step with this id is on show. The
// manager is read without a null check after the first wait, because that wait ends only once it
// exists.
Routine SceneStateDirector::TutorialStepShown(int id) {
    Autoplay(true);
    co_await WaitUntil([id] {
        const TutorialManager* tutorial = TutorialManager::instance.Get();
        const TutorialStep* step = tutorial ? tutorial->ShownStep() : nullptr;
        return step && step->tutorialId == id;
    });
    // Caught before the autoplayer can answer it: it waits for the hole to close in.
    Autoplay(false);
    co_await WaitUntil([] { return !TutorialManager::instance->IsLocked(); });
    co_await WaitSeconds(0.3);
}

// One branch per state or family of states. `n` refers to the member, which outlives the waits. A
// state that fails part of the way still runs through its remaining waits.
Routine SceneStateDirector::Script() {
    const std::string& n = name_;
    if (n == "loading") {
        co_await WaitSeconds(0.8);
    } else if (n.rfind("tutorial-", 0) == 0) {
        // The prefix "tutorial-" is nine characters long, so "tutorial-10" gives 10. What follows
        // it must be a number, or std::stoi throws.
        const int id = std::stoi(n.substr(9));
        if (id == 8) {
            co_await Menu();
            co_await Press(SceneNames::kMenu, SceneNames::Tab(3));
        }
        co_await TutorialStepShown(id);
    } else if (n == "fight-early") {
        co_await Fight(12.0);
        co_await WaitSeconds(0.3);
    } else if (n == "fight-late") {
        co_await Fight(150.0);
        co_await WaitSeconds(0.3);
    } else if (n == "base-hit" || n == "low-health") {
        co_await Fight(10.0);
        if (Korvex::PlayerStatsManager* stats = Stats()) {
            if (n == "base-hit") {
                // With a maximum of 500 this is a hit of 100. The short wait catches the hit's
                // effect in progress; the other branch sets the health without a hit and waits for
                // the bar to come to rest.
                stats->TakeDamage(stats->maxHealth * 0.2f);
                co_await WaitSeconds(0.12);
            } else {
                stats->SetCurrentHealth(stats->maxHealth * 0.2f);
                co_await WaitSeconds(1.0);
            }
        } else {
            Fail("no player stats");
        }
    } else if (n == "boss") {
        co_await Fight(1.0);
        Autoplay(true);
        // The end of the level also ends this wait; otherwise a fight lost before the warning
        // would leave the script waiting for a boss that cannot come.
        co_await WaitUntil([] {
            const UIManager* screens = UIManager::instance.Get();
            const UIGameCtr* hud = screens ? screens->UIGameplayCtr.Get() : nullptr;
            return (hud && hud->UIWarningBoss && hud->UIWarningBoss->ActiveInHierarchy()) ||
                   !LevelController::IsLevelRunning();
        });
        co_await WaitSeconds(1.5);
        co_await WaitUntil([] { return Shows(GameState::GAME); });
        Autoplay(false);
        co_await WaitSeconds(0.2);
    } else if (n == "level-up" || n == "cards") {
        co_await Fight(0.5);
        Autoplay(true);
        co_await WaitUntil([] { return Shows(GameState::MENUGAME); });
        // Switched off as soon as the offer opens, or the autoplayer would pick a card before the
        // picture. The two states differ only in how long they wait after this.
        Autoplay(false);
        co_await WaitSeconds(n == "level-up" ? 0.2 : 1.5);
    } else if (n == "pause" || n == "pause-home" || n == "settings-pause") {
        co_await Fight(8.0);
        co_await Press(SceneNames::kGame, SceneNames::kPauseButton);
        co_await WaitSeconds(1.2);
        if (n == "pause-home") {
            co_await Press(SceneNames::kMenuPause, SceneNames::kHomeButton);
            co_await WaitSeconds(0.8);
        } else if (n == "settings-pause") {
            co_await Press(SceneNames::kMenuPause, "Settings Button");
            co_await WaitSeconds(1.2);
        }
    } else if (n == "win" || n == "new-hero") {
        co_await Fight(1.0);
        Autoplay(true);
        // Waits for either outcome, so that a lost fight is reported rather than waited on for
        // good.
        co_await WaitUntil(
            [] { return Shows(GameState::LEVELCOMPLETE) || Shows(GameState::GAMEOVER); });
        Autoplay(false);
        if (!Shows(GameState::LEVELCOMPLETE)) {
            Fail("the autoplayer lost chapter 1");
        }
        co_await WaitSeconds(2.5);
        if (n == "new-hero") {
            co_await Press(SceneNames::kLevelComplete, SceneNames::kHomeButton);
            co_await WaitSeconds(1.5);
        }
    } else if (n == "loss") {
        co_await Fight(8.0);
        if (Korvex::PlayerStatsManager* stats = Stats()) {
            // A hundred times the full health: with a maximum of 500 this is 50,000.
            stats->TakeDamage(stats->maxHealth * 100.0f);
        }
        co_await WaitSeconds(2.5);
    } else {
        co_await Menu();
        if (n == "equipment" || n == "item-popup" || n == "merge" || n == "new-item") {
            co_await Press(SceneNames::kMenu, SceneNames::Tab(1));
            co_await WaitSeconds(1.0);
        }
        if (n == "item-popup") {
            const Engine::SceneObject* page = Find({SceneNames::kMenu, SceneNames::kPageEquipment});
            const EquipmentUI* equipment = page ? page->GetComponent<EquipmentUI>() : nullptr;
            if (equipment && !equipment->equipmentItems.empty() && equipment->equipmentItems[0]) {
                // The cell is reached through the page's own list and not by a name, so it goes to
                // PressObject directly.
                co_await PressObject(&equipment->equipmentItems[0]->Object(), "bag cell");
            } else {
                Fail("no bag cell");
            }
            co_await WaitSeconds(1.0);
        } else if (n == "merge" || n == "new-item") {
            co_await Press(SceneNames::kMenu, SceneNames::kPageEquipment, SceneNames::kMergeButton);
            co_await WaitSeconds(1.0);
            if (n == "new-item") {
                // A merge's result as the merge panel shows it.
                const Engine::SceneObject* panel = Find({SceneNames::kMenu, SceneNames::kMerge});
                const MergeUI* merge = panel ? panel->GetComponent<MergeUI>() : nullptr;
                if (merge && merge->mergeCompletePopup) {
                    // The popup is filled directly with an item made here, so the picture does not
                    // depend on carrying out a merge.
                    merge->mergeCompletePopup->Setup(
                        std::make_shared<TemplateSystems::EquipmentItemData>(
                            TemplateSystems::EquipmentItemData{
                                "100101", 2, 40, 12, TemplateSystems::TypeRarity::Common}));
                } else {
                    Fail("no merge result popup");
                }
                co_await WaitSeconds(1.0);
            }
        } else if (n == "talents") {
            co_await Press(SceneNames::kMenu, SceneNames::Tab(3));
            co_await WaitSeconds(1.0);
        } else if (n == "shop") {
            co_await Press(SceneNames::kMenu, SceneNames::kShopButton);
            co_await WaitSeconds(1.2);
        } else if (n == "settings") {
            co_await Press(SceneNames::kMenu, "Settings Button");
            co_await WaitSeconds(1.2);
        } else if (n == "equipment") {
            co_await WaitSeconds(0.2);
        }
    }
    // Every branch ends here, failed or not. While a wait is still pending the flag stays false.
    done_ = true;
}

}  // namespace Lanehold
