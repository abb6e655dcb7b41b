/*
 * Drives one message panel through fade in, wait and fade out. Init registers the panel as the
 * instance, finds its parts and hides it; ShowMessage needs that canvas group and without one only
 * sets the text.
 */
#include "game/gameplay/extra_components/initialiser/FloatingMessage.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/tween/Tweens.h"

namespace Korvex {

void FloatingMessage::Init() {
    instance_ = this;
    group_ = Object().GetComponent<Engine::Ui::CanvasGroup>();
    label_ = Object().GetComponentInChildren<Engine::Ui::Label>(true);
    if (group_) {
        group_->SetAlpha(0.0f);
        group_->SetBlocksTouches(false);
        group_->SetInteractable(false);
    }
    showing_ = false;
}

void FloatingMessage::OnDestroyed() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void FloatingMessage::ShowMessage(const std::string& text, float seconds) {
    if (label_) {
        label_->SetText(text);
    }
    if (!group_) {
        return;
    }
    using Engine::Ui::Tweens;
    // A message still running would fade the group out under the new one. This has to precede the
    // new sequence, which carries the same target.
    Tweens::KillTarget(this);
    showing_ = true;
    // The callback checks this reference in case the panel is gone by then. For 2 seconds of text,
    // showing_ stays true for 0.2 + 2 + 0.2 = 2.4 seconds.
    Engine::Ref<FloatingMessage> self(this);
    Tweens::Sequence()
        .Then(Tweens::Fade(*group_, 1.0f, kFadeSeconds))
        .ThenWait(seconds)
        .Then(Tweens::Fade(*group_, 0.0f, kFadeSeconds))
        .SetRealTime(true)
        .SetTarget(this)
        .OnDone([self] {
            if (self) {
                self->showing_ = false;
            }
        });
}

namespace {

// A fresh process's state, for tests (see Engine::ProcessReset).
const Engine::ProcessReset kReset("FloatingMessage", Engine::ProcessReset::Stage::Users,
                                  [] { FloatingMessage::Reset(); });

}  // namespace

}  // namespace Korvex
