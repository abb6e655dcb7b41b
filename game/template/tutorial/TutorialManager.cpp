/*
 * Turns the UI manager's open and close requests into a step on show, a touch lock and a stored
 * done flag. Opening locks touches, activates the step and pauses play; the step's own events
 * release the lock. Closing stores completion before hiding the steps, then resumes play if that
 * step was showing in the game. Both requests ignore an id already stored as done.
 */
#include "game/template/tutorial/TutorialManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/UIManager.h"

using UISystems::PlayerPrefsManager;
using UISystems::UIManager;

void TutorialManager::OnCreate() {
    // The first manager keeps the role; a later one binds no requests and leaves the lock and
    // screen as they are.
    if (instance) {
        return;
    }
    instance = this;
    UIManager::onTotorial.Assign(this, &TutorialManager::SetTutorial);
    UIManager::onCloseTotorial.Assign(this, &TutorialManager::HideAllTutorials);
    Lock(false);
    ShowScreen(false);
}

void TutorialManager::OnDestroyed() {
    // A manager that never took the role must not clear the reference to the one that did.
    if (instance == this) {
        instance = nullptr;
    }
}

int TutorialManager::GetTutorial(int id) {
    return PlayerPrefsManager::GetTutorial(id);
}

void TutorialManager::SaveTutorial(int id) {
    PlayerPrefsManager::SaveTutorial(id);
}

TutorialStep* TutorialManager::StepOf(int id) const {
    // The sign is tested before the cast, since a negative id would turn into a huge index.
    if (id < 0 || static_cast<size_t>(id) >= _listTutorial.size()) {
        return nullptr;
    }
    return _listTutorial[static_cast<size_t>(id)].Get();
}

TutorialStep* TutorialManager::ShownStep() const {
    TutorialStep* step = shown_.Get();
    // A step can hide itself when its clickable area is pressed, which leaves shown_ set; the
    // activity check stops it counting as open.
    return step != nullptr && step->Object().ActiveInHierarchy() ? step : nullptr;
}

bool TutorialManager::IsLocked() const {
    return _lockObj && _lockObj->Enabled();
}

void TutorialManager::Lock(bool locked) {
    if (_lockObj) {
        _lockObj->SetEnabled(locked);
    }
}

void TutorialManager::SubscribeOnce(TutorialStep& step) {
    const bool known = std::any_of(subscribed_.begin(), subscribed_.end(),
                                   [&](const Engine::Ref<TutorialStep>& s) { return s == &step; });
    // Steps can be shown repeatedly, and adding the handlers each time would pile up duplicates.
    if (known) {
        return;
    }
    subscribed_.emplace_back(&step);
    // The end of the hole's animation unlocks touches; so does the step going away before it.
    step.onUnmaskSequenceComplete.Add(this, &TutorialManager::Unlock);
    step.onHidden.Add(this, &TutorialManager::Unlock);
}

void TutorialManager::HideSteps() {
    for (const auto& step : _listTutorial) {
        if (step) {
            step->Object().SetActive(false);
        }
    }
    shown_ = nullptr;
    ShowScreen(false);
}

void TutorialManager::ShowScreen(bool shown) {
    // The overlay's own screen is seen while a step is on show, like any other screen.
    if (auto* group = Object().GetComponent<Engine::Ui::CanvasGroup>()) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
    }
}

void TutorialManager::SetTutorial(int id) {
    if (GetTutorial(id) != 0) {
        return;
    }
    TutorialStep* step = StepOf(id);
    if (!step) {
        Engine::Log::Warning("[Tutorial] No step for tutorial id " + std::to_string(id));
        return;
    }
    if (ShownStep() == step) {
        return;
    }
    SubscribeOnce(*step);
    HideSteps();
    // After the others are hidden: hiding them unlocks.
    Lock(true);
    // The lock has to be on before this: a step without a hole reports completion while being
    // enabled, and locking afterwards would leave touches held.
    step->Object().SetActive(true);
    // An inactive parent keeps the step off screen even though it is active itself, so the lock is
    // released and play is not paused.
    if (!step->Object().ActiveInHierarchy()) {
        Engine::Log::Warning("[Tutorial] Step " + std::to_string(id) + " cannot be shown");
        Unlock();
        return;
    }
    shown_ = step;
    ShowScreen(true);
    Engine::Log::Info("Tutorial step " + std::to_string(id) + " shown");
    UIManager::onPauseGameSet.Invoke();
}

void TutorialManager::HideAllTutorials(int id) {
    if (GetTutorial(id) != 0) {
        return;
    }
    // Read before HideSteps, which clears shown_.
    const TutorialStep* shown = ShownStep();
    // The null test matters: with nothing on show and an id that has no step, both pointers are
    // null and would compare equal.
    const bool wasShowing = shown != nullptr && shown == StepOf(id);
    SaveTutorial(id);
    Engine::Log::Info("Tutorial step " + std::to_string(id) + " done");
    HideSteps();
    // Hiding an active step already unlocks; this also covers a close request that finds none
    // active.
    Unlock();
    // Only a step that held up play gives it back; under the menu the level stays paused.
    if (wasShowing && UIManager::IsGame()) {
        UIManager::onResumeGame.Invoke();
    }
}

namespace {

// A fresh process's state, for tests (see Engine::ProcessReset).
const Engine::ProcessReset kReset("TutorialManager", Engine::ProcessReset::Stage::Users,
                                  [] { TutorialManager::instance.Reset(); });

}  // namespace
