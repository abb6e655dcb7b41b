/*
 * Plays the entrance of the win and loss screens when UIManager raises their events. Both start
 * methods call StopEntrance and then keep the new routine in running_, so the two entrances never
 * overlap. Each routine first scales its parts to nothing, then alternates between starting a
 * tween and waiting. Waits and tweens both run on real time, which keeps the steps in sequence.
 */
#include "game/template/screens/UIAnimator.h"

#include <algorithm>

#include <glm/vec3.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/ui/tween/Tweens.h"
#include "game/template/core/UIManager.h"

namespace UISystems {

namespace {

using Engine::Ui::Easing;
using Engine::Ui::Tweens;

constexpr glm::vec3 kHidden{0.0f};
constexpr glm::vec3 kShown{1.0f};

// Accepts null, as Grow does, so the routines need no test for parts a screen lacks.
void ScaleNow(Engine::Ui::Rectangle* rect, glm::vec3 scale) {
    if (rect) {
        rect->GetTransform().SetLocalScale(scale);
    }
}

// Grows from whatever scale the part has now, so it must have been hidden first for the growth to
// be seen.
void Grow(Engine::Ui::Rectangle* rect, float seconds) {
    if (rect) {
        Tweens::Scale(rect->GetTransform(), kShown, seconds).SetEase(Easing::Spring).SetRealTime();
    }
}

}  // namespace

void UIAnimator::OnFirstActive() {
    UIManager::onLevelCompleteSet.Add(this, &UIAnimator::StartLevelCompleteAnimation);
    UIManager::onGameoverSet.Add(this, &UIAnimator::StartGameoverAnimation);
    // Remembers that the handlers were added, so that OnDestroyed removes only what was
    // registered.
    subscribed_ = true;
}

void UIAnimator::OnDestroyed() {
    if (!subscribed_) {
        return;
    }
    UIManager::onLevelCompleteSet.Remove(this, &UIAnimator::StartLevelCompleteAnimation);
    UIManager::onGameoverSet.Remove(this, &UIAnimator::StartGameoverAnimation);
}

void UIAnimator::StartLevelCompleteAnimation(int starsCount) {
    StopEntrance();
    running_ = StartRoutine(LevelCompleteRoutine(starsCount));
}

void UIAnimator::StartGameoverAnimation() {
    StopEntrance();
    running_ = StartRoutine(GameoverRoutine());
}

void UIAnimator::StopEntrance() {
    if (running_ != 0) {
        StopRoutine(running_);
        running_ = 0;
    }
    // Done even when no routine is running, because the last tween of an entrance outlives its
    // routine.
    for (Engine::Ui::Rectangle* rect :
         {topRibbon.Get(), levelCompleteTextContainer.Get(), nextButton.Get(), homeButton.Get()}) {
        if (rect) {
            Tweens::Kill(rect->GetTransform());
        }
    }
    if (starsContainer) {
        for (size_t i = 0; i < starsContainer->GetTransform().ChildCount(); ++i) {
            if (Engine::Ui::Rectangle* star = StarOfSlot(i)) {
                Tweens::Kill(star->GetTransform());
            }
        }
    }
}

// Gives null when the container, the slot or the slot's star is absent; the callers here all
// accept that.
Engine::Ui::Rectangle* UIAnimator::StarOfSlot(size_t index) const {
    if (!starsContainer) {
        return nullptr;
    }
    const Engine::Transform& slots = starsContainer->GetTransform();
    if (index >= slots.ChildCount()) {
        return nullptr;
    }
    const Engine::Transform* slot = slots.Child(index);
    if (!slot || slot->ChildCount() == 0) {
        return nullptr;
    }
    return slot->Child(0)->Object().GetComponent<Engine::Ui::Rectangle>();
}

Engine::Routine UIAnimator::LevelCompleteRoutine(int starsCount) {
    // 1. The ribbon drops back into its place; everything else starts at nothing.
    if (topRibbon) {
        if (!ribbonPlaceKnown_) {
            ribbonPlace_ = topRibbon->AnchoredPosition();
            ribbonPlaceKnown_ = true;
        }
        // The offset is added to the remembered place, not the current one: a place at y = 400
        // starts at 650 on every showing.
        topRibbon->SetAnchoredPosition(ribbonPlace_ + glm::vec2(0.0f, kRibbonDrop));
    }
    ScaleNow(levelCompleteTextContainer.Get(), kHidden);
    const size_t slots = starsContainer ? starsContainer->GetTransform().ChildCount() : 0;
    for (size_t i = 0; i < slots; ++i) {
        ScaleNow(StarOfSlot(i), kHidden);
    }
    ScaleNow(nextButton.Get(), kHidden);
    if (topRibbon) {
        Tweens::AnchorTo(*topRibbon, ribbonPlace_, 0.5f).SetEase(Easing::Spring).SetRealTime();
    }
    // As long as the ribbon's tween, and waited even without a ribbon, so the later steps keep
    // their timing.
    co_await Engine::WaitRealSeconds(0.5);

    // 2. The caption.
    Grow(levelCompleteTextContainer.Get(), 0.3f);
    co_await Engine::WaitRealSeconds(0.3);

    // 3. One star after another, never more than there are slots for.
    const size_t stars = std::min(static_cast<size_t>(std::max(starsCount, 0)), slots);
    // Each star adds 0.2 s: with three, the next button starts at 0.5 + 0.3 + 0.6 = 1.4 s.
    for (size_t i = 0; i < stars; ++i) {
        Grow(StarOfSlot(i), 0.2f);
        co_await Engine::WaitRealSeconds(0.2);
    }

    // 4. The way on.
    Grow(nextButton.Get(), 0.2f);
    // Cleared as the button starts to grow, so Running() already reads 0 during that last 0.2 s.
    running_ = 0;
}

Engine::Routine UIAnimator::GameoverRoutine() {
    // Hidden before the wait, or the button would stand at full size during the pause.
    ScaleNow(homeButton.Get(), kHidden);
    co_await Engine::WaitRealSeconds(0.5);
    Grow(homeButton.Get(), 0.5f);
    // The wait above matters here too: the caller stores the routine's ID in running_ first, and
    // this line clears it afterwards.
    running_ = 0;
}

}  // namespace UISystems
