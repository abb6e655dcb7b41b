/*
 * Swells and shrinks the hand while enabled, always starting from the scale captured at creation,
 * which disabling restores.
 */
#include "game/template/tutorial/TutorialHand.h"

#include "engine/core/Transform.h"
#include "engine/ui/tween/Tweens.h"

using Engine::Ui::Tweens;

void TutorialHand::OnCreate() {
    if (hand) {
        restScale_ = hand->GetTransform().LocalScale();
    }
}

void TutorialHand::OnEnabled() {
    if (!hand) {
        return;
    }
    Engine::Transform& transform = hand->GetTransform();
    Tweens::Kill(transform);
    transform.SetLocalScale(restScale_);
    // Endless, so OnDisabled has to kill it; each swing takes 0.5 s, a full pulse 1 s.
    Tweens::Scale(transform, glm::vec3(kPulseScale), kPulseSeconds)
        .SetLoops(-1, Engine::Ui::LoopMode::Yoyo);
}

void TutorialHand::OnDisabled() {
    if (hand) {
        Tweens::Kill(hand->GetTransform());
        hand->GetTransform().SetLocalScale(restScale_);
    }
}
