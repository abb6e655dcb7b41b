/*
 * Plays a damage number in chained steps: Activate sets the enlarged, tilted pose and starts a
 * delay, Settle then turns and shrinks the text, and the end of the turn starts the last delay
 * before the object is deactivated. Each step's handle is kept in a member, so KillTweens can stop
 * the chain wherever it stands. That happens on activation and on disabling.
 */
#include "game/gameplay/floating_text/FloatingTextHitBehaviour.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/common/Utils.h"
#include "game/gameplay/extra_components/tween/Tween.h"
#include "game/gameplay/extra_components/tween/TweenExtensions.h"

namespace Korvex {

namespace {
// Tilted toward the camera that looks down on the lane.
constexpr float kTilt = 70.0f;
constexpr float kRoll = 18.0f;
constexpr float kSpread = 0.5f;
}  // namespace

void FloatingTextHitBehaviour::Activate(std::string_view text, float scaleFactor) {
    KillTweens();
    if (floatingText) {
        floatingText->SetText(std::string(text));
    }
    Engine::Transform& t = GetTransform();
    // With the defaults and a scaleFactor of 2 the text starts at 1.5 * 2 = 3 and still settles to
    // 1, as Settle aims at defaultScale alone.
    t.SetLocalScale(defaultScale * scale * scaleFactor);
    const float roll = Engine::Random::Value() >= 0.5f ? kRoll : -kRoll;
    t.SetLocalRotation(Engine::Transform::Euler({kTilt, 0.0f, roll}));
    t.SetLocalPosition(Utils::GetRandomPositionAround(t.Position(), kSpread));

    delayCase = DGTween::Tween::DelayedCall(Object(), delay, [this] { Settle(); });
}

void FloatingTextHitBehaviour::Settle() {
    Engine::Transform& t = GetTransform();
    rotateCase = DGTween::TweenExtensions::DOLocalRotate(t, glm::vec3(kTilt, 0.0f, 0.0f), time);
    rotateCase->SetEasing(easing)->OnComplete([this] {
        // Counted from the end of the turn, not of the shrink: by default 0.2 + 0.3 + 0.3 = 0.8 s
        // after Activate.
        disableCase = DGTween::Tween::DelayedCall(Object(), disableDelay,
                                                  [this] { Object().SetActive(false); });
    });
    scaleCase = DGTween::TweenExtensions::DOScale(t, defaultScale, scaleTime);
    scaleCase->SetEasing(scaleEasing);
}

void FloatingTextHitBehaviour::KillTweens() {
    // A copy back from the pool must not be finished off by its previous life's tweens.
    for (auto* tweenCase : {&delayCase, &rotateCase, &scaleCase, &disableCase}) {
        DGTween::TweenExtensions::KillActive(*tweenCase);
        tweenCase->reset();
    }
}

void FloatingTextHitBehaviour::OnDisabled() {
    KillTweens();
}

}  // namespace Korvex
