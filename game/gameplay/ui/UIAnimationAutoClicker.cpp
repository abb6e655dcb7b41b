#include "game/gameplay/ui/UIAnimationAutoClicker.h"

namespace Korvex {

void UIAnimationAutoClicker::OnFirstActive() {
    // Hidden until the base has auto-clicks.
    Disable();
}

void UIAnimationAutoClicker::Play(Engine::Animator& animator, float speed) {
    animator.SetEnabled(true);
    animator.SetSpeed(speed);
    // Set up again every batch of taps: a beat already running goes on at the new speed.
    if (!animator.IsPlaying()) {
        animator.SetTrigger(kClip);
    }
}

void UIAnimationAutoClicker::Setup(float speed) {
    for (Engine::Animator* animator : {_animatorHamer.Get(), _animatorClicker.Get()}) {
        if (animator) {
            Play(*animator, speed);
        }
    }
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1);
    }
}

void UIAnimationAutoClicker::Disable() {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
    }
    for (Engine::Animator* animator : {_animatorHamer.Get(), _animatorClicker.Get()}) {
        if (animator) {
            animator->SetEnabled(false);
        }
    }
}

void UIAnimationAutoClicker::ResetAnimation() {
    for (Engine::Animator* animator : {_animatorHamer.Get(), _animatorClicker.Get()}) {
        if (animator) {
            animator->Rebind();
        }
    }
}

}  // namespace Korvex
