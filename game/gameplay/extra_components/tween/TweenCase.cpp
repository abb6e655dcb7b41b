/*
 * Holds the settings, progress and end flags that the tween kinds share. Setters store a value and
 * return the shared handle, and StartTween() then registers the case in the phase named by
 * tweenType. Progress climbs to 1 through NextState() or jumps there through Complete(); both
 * raise isCompleted but run no callback themselves. Kill() leaves progress alone and queues the
 * case for removal.
 */
#include "game/gameplay/extra_components/tween/TweenCase.h"

#include "game/gameplay/extra_components/tween/AnimationCurveEasingFunction.h"
#include "game/gameplay/extra_components/tween/Tween.h"

namespace Korvex::DGTween {

TweenCase::TweenCase() : easeFunction(Ease::GetFunction(Ease::Type::Linear)) {}

std::shared_ptr<TweenCase> TweenCase::StartTween() {
    // Needs an owning shared_ptr; on a case without one this throws std::bad_weak_ptr.
    auto self = shared_from_this();
    Tween::AddTween(self, tweenType);
    return self;
}

std::shared_ptr<TweenCase> TweenCase::SetTime(float time) {
    duration = time;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::SetDelay(float newDelay) {
    delay = newDelay;
    currentDelay = 0;
    return shared_from_this();
}

// StartTween() picks the phase from this value, so choose it before starting.
std::shared_ptr<TweenCase> TweenCase::SetType(TweenType type) {
    tweenType = type;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::SetUnscaledMode(bool unscaled) {
    isUnscaled = unscaled;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::SetEasing(Ease::Type type) {
    easeFunction = Ease::GetFunction(type);
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::SetCurveEasing(const Engine::Curve& curve) {
    easeFunction = std::make_shared<AnimationCurveEasingFunction>(curve);
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::EnableCustomEasing(const Engine::Curve& curve) {
    return SetCurveEasing(curve);
}

std::shared_ptr<TweenCase> TweenCase::SetCustomEasing(std::shared_ptr<IEasingFunction> function) {
    // Interpolate() calls through this pointer without a check, so it must not become null.
    easeFunction = function ? std::move(function) : Ease::GetFunction(Ease::Type::Linear);
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::OnComplete(std::function<void()> callback) {
    onCompleteCallback.Add(std::move(callback));
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::Pause() {
    isPaused = true;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::Resume() {
    isPaused = false;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::Complete() {
    isPaused = false;
    state = 1;
    isCompleted = true;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::Kill() {
    // The flag makes a repeated Kill() harmless: the case is queued once.
    if (!isKilling) {
        isActive = false;
        isKilling = true;
        Tween::QueueKilling(*this);
    }
    return shared_from_this();
}

// With duration 2, a step of 0.5 adds 0.25; from 0.9 that gives 1.15, which is cut to 1 and
// completes the case.
void TweenCase::NextState(float deltaTime) {
    // A zero length completes at once (dividing would give NaN with a zero step).
    state = duration > 0 ? state + deltaTime / duration : 1.0f;
    if (state < 0) {
        state = 0;
    } else if (state >= 1) {
        state = 1;
        isCompleted = true;
    }
}

}  // namespace Korvex::DGTween
