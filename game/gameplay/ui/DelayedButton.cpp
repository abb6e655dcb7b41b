/*
 * Hides a button, waits, then makes it visible and grows it with a tween. The wait and the growth
 * both carry this component as their target, so one KillTarget call stops whichever is running.
 */
#include "game/gameplay/ui/DelayedButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/tween/Tweens.h"

using Engine::Ui::Easing;
using Engine::Ui::Tweens;

Engine::Ui::CanvasGroup* DelayedButton::Group() {
    if (!canvasGroup) {
        canvasGroup = Object().GetComponent<Engine::Ui::CanvasGroup>();
    }
    return canvasGroup.Get();
}

void DelayedButton::OnFirstActive() {
    Group();
    GetTransform().SetLocalScale(glm::vec3(kHiddenScale));
}

void DelayedButton::OnDisabled() {
    // The wait and the growth end with the button's showing.
    Tweens::KillTarget(this);
}

void DelayedButton::OnDestroyed() {
    Tweens::KillTarget(this);
}

// Works through the canvas group and leaves the object active, since disabling it would make
// OnDisabled kill the pending reveal.
void DelayedButton::Toggle(bool visible) {
    if (Engine::Ui::CanvasGroup* group = Group()) {
        group->SetAlpha(visible ? 1.0f : 0.0f);
        group->SetInteractable(visible);
        group->SetBlocksTouches(visible);
    }
}

void DelayedButton::ShowButton() {
    // Ends an earlier wait or growth first; otherwise it could show the button before the new
    // delay is over.
    Tweens::KillTarget(this);
    Toggle(false);
    // The callback holds a Ref and tests it, so it does nothing once the button is gone.
    const Engine::Ref<DelayedButton> self(this);
    Tweens::DelayedCall(delayTime, [self] {
        if (!self) {
            return;
        }
        self->Toggle(true);
        Tweens::Scale(self->GetTransform(), kShownScale, self->fadeInDuration)
            .SetEase(Easing::OutBack)
            .SetTarget(self.Get());
    }).SetTarget(this);
}
