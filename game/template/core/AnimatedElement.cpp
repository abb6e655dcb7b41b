/*
 * Scales the control on press and release, with every tween tagged by this element so that it can
 * be found and stopped.
 */
#include "game/template/core/AnimatedElement.h"

#include "engine/core/Transform.h"
#include "engine/ui/tween/Tweens.h"

namespace UISystems {

using Engine::Ui::Tweens;

void AnimatedElement::ScaleTo(float scale) {
    // A quick release would otherwise leave two tweens setting the same scale.
    Tweens::KillTarget(this);
    Tweens::Scale(GetTransform(), scale, duration).SetEase(tweenType).SetTarget(this);
}

void AnimatedElement::OnPointerPressed(const Engine::Ui::PointerInfo&) {
    pressed_ = true;
    ScaleTo(kPressedScale);
}

void AnimatedElement::OnPointerReleased(const Engine::Ui::PointerInfo&) {
    pressed_ = false;
    ScaleTo(1.0f);
}

void AnimatedElement::OnDisabled() {
    // Held down or still on its way back: either way it comes back whole.
    const bool moved = pressed_ || Tweens::IsTweeningTarget(this);
    // Must follow the reading of moved, since it and the next line clear what moved is worked out
    // from.
    Tweens::KillTarget(this);
    pressed_ = false;
    if (moved) {
        GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
}

void AnimatedElement::OnDestroyed() {
    Tweens::KillTarget(this);
}

}  // namespace UISystems
