/*
 * Plays the hole's closing animation whenever the step is enabled and announces its end, or the
 * step's hiding, through events. The hole's authored scale is captured at creation and restored
 * around each run, so an interrupted animation does not alter the next.
 */
#include "game/template/tutorial/TutorialStep.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/tween/Tweens.h"

using Engine::Ui::Easing;
using Engine::Ui::Tweens;

void TutorialStep::OnCreate() {
    if (unmask) {
        initialUnmaskScale = unmask->GetTransform().LocalScale();
    }
}

void TutorialStep::OnEnabled() {
    if (overlay) {
        overlay->Object().SetActive(true);
    }
    sequence_.Kill();
    if (!unmask) {
        // Nothing to animate: nothing to wait for.
        onUnmaskSequenceComplete.Invoke();
        return;
    }
    Engine::Transform& hole = unmask->GetTransform();
    hole.SetLocalScale(initialUnmaskScale);
    // The callback tests this reference, so it does nothing once the step is gone.
    const Engine::Ref<TutorialStep> self(this);
    sequence_ = Tweens::Sequence();
    // A hole authored at scale 2 grows to 100 in 0.1 s, then shrinks back to 2 in 1.3 s.
    sequence_.Then(Tweens::Scale(hole, initialUnmaskScale * kOpenScale, kOpenSeconds))
        .Then(Tweens::Scale(hole, initialUnmaskScale, kCloseSeconds))
        .SetEase(Easing::OutQuad)
        .SetTarget(this)
        .OnDone([self] {
            if (self) {
                self->onUnmaskSequenceComplete.Invoke();
            }
        });
}

void TutorialStep::OnDisabled() {
    if (overlay) {
        overlay->Object().SetActive(false);
    }
    sequence_.Kill();
    if (unmask) {
        Tweens::Kill(unmask->GetTransform());
        unmask->GetTransform().SetLocalScale(initialUnmaskScale);
    }
    // Sent last, when the animation is stopped and the scale is back.
    onHidden.Invoke();
}

void TutorialStep::OnDestroyed() {
    sequence_.Kill();
}

void TutorialStep::OnClickableAreaClicked() {
    // This hides the step without storing it as done; TutorialManager::HideAllTutorials does the
    // storing.
    Object().SetActive(false);
}
