#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/autoplay/CardPolicy.h"
#include "game/autoplay/MetaPolicy.h"

#include "engine/core/Ref.h"
#include "game/template/tutorial/TutorialStep.h"

namespace Engine {
class SceneObject;
}
class MenuGame;

namespace Lanehold {

// Plays the game as a person would, through the real screens: it presses the tap button a
// number of times a game second, takes a card at every level-up as its card policy says (by
// default a hero card first while a hero slot is free, else the first card), pauses once a level
// (and resumes), presses play on the menu, next after a win (home when it also plays the menus) and
// home after a loss, once the button has settled. Every press is a pointer press and release at the
// button's rectangle, queued for the user interface's pointer dispatch of the next frame, exactly
// as the backend queues a touch. It records what each level came to.
class Autoplayer : public Engine::Component {
  public:
    // A person's pause between a screen showing up and pressing on it, in game seconds.
    static constexpr double kReaction = 0.5;
    // Game seconds into a level before its one look at the pause screen: late enough for a
    // few skills to be listed there.
    static constexpr double kPauseAfter = 20.0;

    struct LevelPlayed {
        int chapter = 0;  // as shown, from 1
        std::string result = "unfinished";
        // Game seconds into the run when it began: the time played to get there, menus included.
        double startedAt = 0;
        double seconds = 0;
        int gold = 0;
        int kills = 0;
        int playerLevel = 0;
        // Cards dealt on the card screen in the level, every level-up's offer counted.
        int cardsOffered = 0;
        std::vector<std::string> heroes;
        std::vector<std::pair<std::string, int>> skills;
        float baseHealthLeft = 0;
        // As the level started: the base's health (the main hero's hit points and the shop's
        // levels in it) and the main hero's attack per shot (talents, items and the shop's
        // levels in it).
        float baseHealth = 0;
        float attack = 0;
        // Between this level and the next: what the menus bought and the coins left after.
        MetaPolicy::Counts purchases;
        int coinsAfter = 0;
    };

    // With `meta` it also equips, merges and buys between levels (see MetaPolicy).
    explicit Autoplayer(double tapsPerSecond, bool meta = false, CardPolicy cards = CardPolicy())
        : tapsPerSecond_(tapsPerSecond), meta_(meta), cardPolicy_(cards) {}

    const std::vector<LevelPlayed>& Levels() const { return levels_; }
    // What the menus bought before the first level.
    const MetaPolicy::Counts& PurchasesBeforeFirstLevel() const { return before_; }
    // Presses sent so far, by what was pressed.
    int TapsSent() const { return taps_; }
    int CardsPicked() const { return cards_; }
    int ScreenButtonsPressed() const { return screenButtons_; }
    // The tutorial steps stored as done during the run, in the order they were done.
    const std::vector<int>& TutorialStepsDone() const { return tutorialDone_; }
    // Levels in which it saw the pause screen it asked for.
    int PausesTaken() const { return pauses_; }
    // The level in progress, if any, is recorded as it stands ("unfinished").
    void Finish();

  protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroyed() override;

  private:
    // The active object of this name, kept from the last search while it stays active and
    // keeps its name (the per-frame ones: a search by name walks every object).
    const Engine::SceneObject* Named(Engine::Ref<Engine::SceneObject>& kept,
                                     std::string_view name) const;
    void StartLevel();
    void EndLevel(const char* result);
    void Snapshot(LevelPlayed& level) const;
    void Tap();
    void PickCard();
    // Presses pause once a level; true in the frame it pressed.
    bool PauseOnce();
    void PressScreenButton(const char* screen, const char* button);
    // Queues a touch at the centre of the object's rectangle; false when it has none.
    static bool Press(const Engine::SceneObject& object);
    // Shown at its full size, its entrance over.
    static bool FullyShown(const Engine::SceneObject& object);
    bool Ready() const;
    const MenuGame* FindCards() const;
    // One step of the between-levels plan; false once it is done for this visit.
    bool MetaStep();
    // Play is on the menu's home page, and the tutorial or a visit may leave another page on
    // show: presses the home tab (true) or finds it shown already (false).
    bool ShowHomePage();
    // While a tutorial step is on show, a first-time player does what it says: waits for its
    // hole to close in, then presses the control the hand points at (or waits when it points at
    // no control). False when no step is on show.
    bool FollowTutorial();
    void NoteTutorialProgress();

    double tapsPerSecond_;
    bool meta_;
    CardPolicy cardPolicy_;
    MetaPolicy policy_;
    MetaPolicy::Counts before_;
    double nextTap_ = 0;
    int lastState_ = -1;
    double stateSince_ = 0;
    double pressedAt_ = -1;
    bool inLevel_ = false;
    bool pausedThisLevel_ = false;
    bool offerPending_ = false;
    bool killsPending_ = false;
    double levelStart_ = 0;
    std::vector<LevelPlayed> levels_;
    int taps_ = 0;
    int cards_ = 0;
    int screenButtons_ = 0;
    std::vector<int> tutorialDone_;
    std::vector<bool> tutorialStored_;
    Engine::Ref<TutorialStep> shownStep_;
    int pauses_ = 0;
    Engine::Event<int>::Subscription won_ = 0;
    Engine::Event<>::Subscription lost_ = 0;
    Engine::Event<>::Subscription offered_ = 0;
    uint64_t tutorialCommits_ = 0;  // the store's writes when the steps were last read
    bool tutorialLooked_ = false;
    mutable Engine::Ref<Engine::SceneObject> tapButton_;
    mutable Engine::Ref<Engine::SceneObject> cardScreen_;
};

}  // namespace Lanehold
