#include "game/autoplay/Autoplayer.h"

#include "game/autoplay/OneMore.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/ui/HeightFit.h"
#include "engine/ui/Input.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/System.h"
#include "engine/ui/tween/Tweens.h"
#include "game/gameplay/core/PlayerStatsManager.h"
#include "game/gameplay/level_system/ActiveRoom.h"
#include "game/gameplay/level_system/LevelController.h"
#include "game/gameplay/skills/PlayerControllerSeam.h"
#include "game/gameplay/skills/SkillManager.h"
#include "game/scene/SceneNames.h"
#include "game/template/core/UIManager.h"
#include "game/template/menu/TabMenu.h"
#include "game/template/progression/DataManager.h"
#include "game/template/screens/MenuGame.h"
#include "game/template/screens/SkillCardUI.h"
#include "game/template/tutorial/TutorialManager.h"
#include "game/template/tutorial/TutorialPointer.h"

namespace Lanehold {

using Korvex::PlayerControllerSeam;
using Korvex::LevelSystem::ActiveRoom;
using Korvex::LevelSystem::LevelController;
using UISystems::GameState;
using UISystems::UIManager;

namespace {
// The autoplayer's own finger: the backend's mouse is pointer 0.
constexpr int kPointer = 7;
// The tutorial ids looked at for the report.
constexpr int kTutorialIds = 12;
}  // namespace

void Autoplayer::OnCreate() {
    for (int id = 0; id < kTutorialIds; ++id) {
        tutorialStored_.push_back(TutorialManager::GetTutorial(id) != 0);
    }
    // The end of a level is caught as it happens: the gold then is what the level credits.
    const Engine::Ref<Autoplayer> self(this);
    won_ = UIManager::onLevelCompleteSet.Add([self](int) {
        if (self) {
            self->EndLevel("won");
        }
    });
    lost_ = UIManager::onGameoverSet.Add([self] {
        if (self) {
            self->EndLevel("lost");
        }
    });
    // The cards are dealt by the card screen's own handler of the same notification: they are
    // counted once the frame's handlers have run.
    offered_ = UIManager::onMenuGameSet.Add([self] {
        if (self) {
            self->offerPending_ = true;
        }
    });
}

void Autoplayer::OnDestroyed() {
    UIManager::onLevelCompleteSet.Remove(won_);
    UIManager::onGameoverSet.Remove(lost_);
    UIManager::onMenuGameSet.Remove(offered_);
}

bool Autoplayer::Press(const Engine::SceneObject& object) {
    const auto* rect = object.GetComponent<Engine::Ui::Rectangle>();
    if (!rect) {
        return false;
    }
    const glm::vec2 at = Engine::Ui::System::ScreenCenter(*rect);
    Engine::Ui::Input::PushPress(kPointer, at);
    Engine::Ui::Input::PushRelease(kPointer, at);
    return true;
}

bool Autoplayer::FullyShown(const Engine::SceneObject& object) {
    // Its own and its parents' pop-in scales, up to a frame fitted to the screen (whose scale
    // is the screen's size, not an animation).
    glm::vec3 scale(1.0f);
    for (const Engine::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        if (t->Object().GetComponent<Engine::Ui::HeightFit>()) {
            break;
        }
        scale *= t->LocalScale();
    }
    return object.ActiveInHierarchy() && scale.x >= 0.999f && scale.y >= 0.999f &&
           !Engine::Ui::Tweens::IsTweening(object);
}

bool Autoplayer::Ready() const {
    const double now = Engine::Clock::TimeExact();
    return now - stateSince_ >= kReaction && (pressedAt_ < 0 || now - pressedAt_ >= kReaction);
}

void Autoplayer::OnFrame() {
    const double now = Engine::Clock::TimeExact();
    const int state = static_cast<int>(UIManager::gameState);
    if (state != lastState_) {
        if (state == static_cast<int>(GameState::MENU) &&
            lastState_ != static_cast<int>(GameState::SHOP)) {
            policy_.Reset();
        }
        lastState_ = state;
        stateSince_ = now;
        pressedAt_ = -1;
    }
    if (killsPending_ && !levels_.empty()) {
        // The last kill of a won level is counted after the win is decided.
        levels_.back().kills = ActiveRoom::EnemyKillCount();
        killsPending_ = false;
    }
    if (!inLevel_ && LevelController::IsLevelRunning()) {
        StartLevel();
    }
    if (offerPending_) {
        offerPending_ = false;
        const auto* cards = FindCards();
        if (cards && inLevel_ && !levels_.empty()) {
            levels_.back().cardsOffered += static_cast<int>(cards->Shown().size());
        }
    }
    NoteTutorialProgress();
    if (FollowTutorial()) {
        nextTap_ = now;
        return;
    }
    switch (UIManager::gameState) {
        case GameState::GAME:
            // The pause press goes alone: a tap sent with it would land on the pause screen.
            if (!PauseOnce()) {
                Tap();
            }
            return;
        case GameState::MENUGAME:
            PickCard();
            break;
        case GameState::MENUPAUSE:
            if (!pausedThisLevel_) {
                pausedThisLevel_ = true;
                ++pauses_;
            }
            PressScreenButton(SceneNames::kMenuPause, SceneNames::kResumeButton);
            break;
        case GameState::MENU:
            if (!MetaStep() && !ShowHomePage()) {
                PressScreenButton(SceneNames::kMenu, SceneNames::kPlayButton);
            }
            break;
        case GameState::SHOP:
            if (!MetaStep()) {
                PressScreenButton(SceneNames::kShop, SceneNames::kCloseButton);
            }
            break;
        case GameState::LEVELCOMPLETE:
            // Straight on to the next chapter, unless the menus come first.
            PressScreenButton(SceneNames::kLevelComplete,
                              meta_ ? SceneNames::kHomeButton : SceneNames::kNextButton);
            break;
        case GameState::GAMEOVER:
            PressScreenButton(SceneNames::kGameOver, SceneNames::kHomeButton);
            break;
        case GameState::REWARDITEM:
            PressScreenButton(SceneNames::kRewardItem, SceneNames::kCloseButton);
            break;
        default:
            break;
    }
    // Away from play no taps pile up.
    nextTap_ = now;
}

const Engine::SceneObject* Autoplayer::Named(Engine::Ref<Engine::SceneObject>& kept,
                                             std::string_view name) const {
    const Engine::SceneObject* o = kept.Get();
    if (o && o->ActiveInHierarchy() && !o->IsDestroyed() && o->Name() == name) {
        return o;
    }
    Engine::SceneObject* found = Object().GetWorld().FindObject(name);
    kept = found;
    return found;
}

void Autoplayer::Tap() {
    if (tapsPerSecond_ <= 0 || !inLevel_) {
        return;
    }
    const Engine::SceneObject* button = Named(tapButton_, SceneNames::kTapButton);
    if (!button) {
        return;
    }
    const double now = Engine::Clock::TimeExact();
    while (nextTap_ <= now) {
        if (Press(*button)) {
            ++taps_;
        }
        nextTap_ += 1.0 / tapsPerSecond_;
    }
}

const MenuGame* Autoplayer::FindCards() const {
    const Engine::SceneObject* screen = Named(cardScreen_, SceneNames::kMenuGame);
    return screen ? screen->GetComponent<MenuGame>() : nullptr;
}

bool Autoplayer::PauseOnce() {
    if (pausedThisLevel_ || !inLevel_ || !Ready() ||
        Engine::Clock::TimeExact() - levelStart_ < kPauseAfter) {
        return false;
    }
    const Engine::SceneObject* game = Object().GetWorld().FindObject(SceneNames::kGame);
    const Engine::SceneObject* button =
        game ? game->FindDescendant(SceneNames::kPauseButton) : nullptr;
    if (!button || !Press(*button)) {
        Engine::Log::Warning("[Autoplay] No Pause Button on GAME");
        pausedThisLevel_ = true;
        return false;
    }
    // Done once the pause screen shows: a card screen coming up in the same frame takes the
    // press, and the pause is asked again back in play.
    pressedAt_ = Engine::Clock::TimeExact();
    return true;
}

void Autoplayer::PickCard() {
    if (!Ready()) {
        return;
    }
    const MenuGame* cards = FindCards();
    if (!cards || cards->Shown().empty() || cards->ChoiceTaken()) {
        return;
    }
    // What the screen shows, read as a person reads it.
    const auto& shown = cards->Shown();
    const size_t pick = cardPolicy_.Choose(shown, !PlayerControllerSeam::IsFullHeroes());
    const SkillCardUI* card =
        pick < cards->skillCardUIs.size() ? cards->skillCardUIs[pick].Get() : nullptr;
    const Engine::Ui::Button* button = card ? card->cardButton.Get() : nullptr;
    if (button && Press(button->Object())) {
        ++cards_;
        pressedAt_ = Engine::Clock::TimeExact();
    }
}

void Autoplayer::NoteTutorialProgress() {
    // A step is stored as done by a write of the store: none since the last look, none new.
    const uint64_t commits = Engine::Prefs::Commits();
    if (commits == tutorialCommits_ && tutorialLooked_) {
        return;
    }
    tutorialCommits_ = commits;
    tutorialLooked_ = true;
    for (int id = 0; id < kTutorialIds; ++id) {
        const auto at = static_cast<size_t>(id);
        if (!tutorialStored_[at] && TutorialManager::GetTutorial(id) != 0) {
            tutorialStored_[at] = true;
            tutorialDone_.push_back(id);
        }
    }
}

bool Autoplayer::FollowTutorial() {
    const TutorialManager* tutorial = TutorialManager::instance.Get();
    TutorialStep* step = tutorial ? tutorial->ShownStep() : nullptr;
    if (!step) {
        return false;
    }
    // A step's own reaction time: from when it shows, as with a screen.
    if (shownStep_ != step) {
        shownStep_ = step;
        stateSince_ = Engine::Clock::TimeExact();
    }
    if (tutorial->IsLocked() || !Ready()) {
        return true;
    }
    const auto* pointer = step->Object().GetComponent<TutorialPointer>();
    if (pointer && pointer->TargetIsControl()) {
        if (Press(pointer->Target()->Object())) {
            pressedAt_ = Engine::Clock::TimeExact();
            if (pointer->Target()->Object().Name() == SceneNames::kTapButton) {
                ++taps_;
            }
        }
    } else if (!pointer || !pointer->Target()) {
        // No control to point at: the step's own area closes it.
        if (step->clickableArea && Press(step->clickableArea->Object())) {
            pressedAt_ = Engine::Clock::TimeExact();
        }
    }
    return true;
}

bool Autoplayer::MetaStep() {
    if (!meta_) {
        return false;
    }
    if (!Ready()) {
        return true;
    }
    if (policy_.Step(Object().GetWorld())) {
        pressedAt_ = Engine::Clock::TimeExact();
        return true;
    }
    // The visit is over: what it bought goes with the level before it.
    MetaPolicy::Counts bought = policy_.TakeCounts();
    MetaPolicy::Counts& into = levels_.empty() ? before_ : levels_.back().purchases;
    for (const auto& [kind, count] : bought) {
        into[kind] += count;
    }
    if (!levels_.empty()) {
        levels_.back().coinsAfter = TemplateSystems::DataManager::COINS;
    }
    return false;
}

bool Autoplayer::ShowHomePage() {
    if (!Ready()) {
        return true;
    }
    if (policy_.ShowTab(Object().GetWorld(), TabMenu::kHomeTab)) {
        pressedAt_ = Engine::Clock::TimeExact();
        return true;
    }
    return false;
}

void Autoplayer::PressScreenButton(const char* screen, const char* name) {
    if (!Ready()) {
        return;
    }
    const Engine::SceneObject* parent = Object().GetWorld().FindObject(screen);
    if (!parent) {
        // The game scene is still loading: nothing to press yet.
        return;
    }
    // Buttons may sit inside the screen's pages (the menu's play button is on its home page).
    const Engine::SceneObject* button = parent->FindDescendant(name);
    if (button && !FullyShown(*button)) {
        // Its entrance still runs: a person waits for the button to settle.
        return;
    }
    if (button && Press(*button)) {
        ++screenButtons_;
        pressedAt_ = Engine::Clock::TimeExact();
        return;
    }
    Engine::Log::Warning(std::string("[Autoplay] No ") + name + " on " + screen);
    pressedAt_ = Engine::Clock::TimeExact();
}

void Autoplayer::StartLevel() {
    inLevel_ = true;
    pausedThisLevel_ = false;
    levelStart_ = Engine::Clock::TimeExact();
    LevelPlayed level;
    level.chapter = OneMore(LevelController::CurrentChapterIndex());
    level.startedAt = levelStart_;
    if (const Korvex::PlayerStatsManager* stats = PlayerControllerSeam::StatsManager()) {
        level.baseHealth = stats->maxHealth;
        if (const auto* store = TemplateSystems::DataManager::Instance()) {
            level.attack = static_cast<float>(store->GetHeroAttack("0")) * stats->attackPower;
        }
    }
    levels_.push_back(std::move(level));
}

void Autoplayer::EndLevel(const char* result) {
    if (!inLevel_ || levels_.empty()) {
        return;
    }
    inLevel_ = false;
    LevelPlayed& level = levels_.back();
    level.result = result;
    Snapshot(level);
    killsPending_ = true;
}

void Autoplayer::Finish() {
    if (inLevel_ && !levels_.empty()) {
        inLevel_ = false;
        Snapshot(levels_.back());
    }
}

void Autoplayer::Snapshot(LevelPlayed& level) const {
    level.seconds = Engine::Clock::TimeExact() - levelStart_;
    level.gold = ActiveRoom::GoldCollect();
    level.kills = ActiveRoom::EnemyKillCount();
    if (const Korvex::PlayerStatsManager* stats = PlayerControllerSeam::StatsManager()) {
        level.playerLevel = stats->Level();
        level.baseHealthLeft = stats->CurrentHealth();
    }
    level.heroes.clear();
    for (Korvex::HeroeType type : PlayerControllerSeam::Characters()) {
        level.heroes.emplace_back(Korvex::ToString(type));
    }
    level.skills.clear();
    if (Korvex::SkillManager::IsInstanceValid()) {
        for (const Korvex::SkillSpec& learned : Korvex::SkillManager::Instance()->GetSkills()) {
            level.skills.emplace_back(learned.skillData->Id, learned.level);
        }
    }
}

}  // namespace Lanehold
