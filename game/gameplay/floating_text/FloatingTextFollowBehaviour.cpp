/*
 * Plays a pooled text's pop-in: activation stops earlier tweens, then scales the object up from
 * zero while moving it from wherever it stands, so it must be placed first, and the move's end
 * deactivates it.
 */
#include "game/gameplay/floating_text/FloatingTextFollowBehaviour.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/extra_components/tween/TweenExtensions.h"

namespace Korvex {

void FloatingTextFollowBehaviour::Activate(std::string_view text, float) {
    KillTweens();
    if (floatingText) {
        floatingText->SetText(std::string(text));
    }
    Engine::Transform& t = GetTransform();
    t.SetLocalScale(glm::vec3(0.0f));
    scaleCase = DGTween::TweenExtensions::DOScale(t, defaultScale, scaleTime);
    scaleCase->SetEasing(scaleEasing);
    // With the defaults the text is full size after 0.2 s and drifts until 1 s; this move alone
    // decides when it goes.
    moveCase = DGTween::TweenExtensions::DOMove(t, t.Position() + offset, time);
    moveCase->SetEasing(easing)->OnComplete([this] { Object().SetActive(false); });
}

void FloatingTextFollowBehaviour::KillTweens() {
    DGTween::TweenExtensions::KillActive(scaleCase);
    DGTween::TweenExtensions::KillActive(moveCase);
    scaleCase.reset();
    moveCase.reset();
}

void FloatingTextFollowBehaviour::OnDisabled() {
    KillTweens();
}

}  // namespace Korvex
