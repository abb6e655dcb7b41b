/*
 * Runs an upgrade notice as three tweens started together: scale, fade and move. The end of the
 * move deactivates the object, so `time` sets how long the notice lives, and OnDisabled then stops
 * whatever still runs. Because Activate drops any pinning, FixToTarget has to be called after it.
 */
#include "game/gameplay/extra_components/floating_text/FloatingTextUpgradesBehaviour.h"

#include "engine/core/Transform.h"
#include "game/gameplay/extra_components/tween/AnimationCurveEasingFunction.h"
#include "game/gameplay/extra_components/tween/TweenExtensions.h"

namespace Korvex {

// Without a separate container the tweens act on this object's own transform.
Engine::Transform& FloatingTextUpgradesBehaviour::Container() {
    return containerTransform ? containerTransform->GetTransform() : GetTransform();
}

void FloatingTextUpgradesBehaviour::Activate(std::string_view text, float) {
    // Tweens left from an earlier activation would go on driving the same container and could
    // deactivate the object in the middle of the new showing.
    KillTweens();
    if (floatingText) {
        floatingText->SetText(std::string(text));
    }
    // A reused copy would otherwise jump back to the target of its previous showing.
    fixToTarget = false;
    Engine::Transform& container = Container();

    if (containerCanvasGroup) {
        containerCanvasGroup->SetAlpha(1.0f);
    }
    if (!scaleEasingFunction) {
        scaleEasingFunction =
            std::make_shared<DGTween::AnimationCurveEasingFunction>(scaleAnimationCurve);
    }
    container.SetLocalScale(glm::vec3(0.0f));
    scaleCase = DGTween::TweenExtensions::DOScale(container, 1.0f, scaleTime);
    scaleCase->SetCustomEasing(scaleEasingFunction);

    if (containerCanvasGroup) {
        fadeCase = DGTween::TweenExtensions::DOFade(*containerCanvasGroup, 0.0f, fadeTime);
        fadeCase->SetEasing(fadeEasing);
    }

    container.SetLocalPosition(glm::vec3(0.0f));
    moveCase = DGTween::TweenExtensions::DOLocalMove(container, offset, time);
    // With the defaults the scale is done at 0.3 s, while fade and move both end at 1 s. A
    // fadeTime longer than `time` is cut short here.
    moveCase->SetEasing(easing)->OnComplete([this] { Object().SetActive(false); });
}

void FloatingTextUpgradesBehaviour::FixToTarget(Engine::Transform& target, glm::vec3 offset) {
    targetTransform = &target.Object();
    targetOffset = offset;
    fixToTarget = true;
}

void FloatingTextUpgradesBehaviour::SetIconAndColor(std::string icon, glm::vec4 color) {
    if (iconImage) {
        iconImage->SetSprite(std::move(icon));
    }
    if (floatingText) {
        floatingText->SetColor(color);
    }
}

void FloatingTextUpgradesBehaviour::OnAfterFrame() {
    if (fixToTarget && targetTransform) {
        // This places the root, while the move tween changes the container's local position, so
        // with a separate container the rise adds to the followed position.
        GetTransform().SetPosition(targetTransform->GetTransform().Position() + targetOffset);
    }
}

void FloatingTextUpgradesBehaviour::KillTweens() {
    DGTween::TweenExtensions::KillActive(scaleCase);
    DGTween::TweenExtensions::KillActive(fadeCase);
    DGTween::TweenExtensions::KillActive(moveCase);
    scaleCase.reset();
    fadeCase.reset();
    moveCase.reset();
}

void FloatingTextUpgradesBehaviour::OnDisabled() {
    KillTweens();
}

}  // namespace Korvex
