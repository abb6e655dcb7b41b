#pragma once
#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/media/Curve.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/LoopType.h"
#include "game/gameplay/extra_components/tween/TweenCase.h"
#include "game/gameplay/extra_components/tween/TweenExtensions.h"
#include "game/gameplay/extra_components/tween/TweenTargetType.h"

namespace Korvex::DGTween {

// Plays an authored tween of one property of its object every time it is enabled: from the
// property's value at creation to `target` (or back from `target`), `loopAmount` times
// (0 or less: until disabled), repeating, going back and forth, or stepping onwards. Each kind
// names the component that holds the property, how to read and write it, and the shortcut
// that tweens it.
template <class C, class T>
class AutoTween : public Engine::Component {
  public:
    float duration = 1;
    float delay = 0;
    Ease::Type easing = Ease::Type::Linear;
    bool hasCustomCurve = false;
    Engine::Curve customCurve;
    int loopAmount = 1;
    LoopType loopType = LoopType::Repeat;
    TweenTargetType type = TweenTargetType::To;
    T target{};
    // The holder of the property; the kind's own on this object when not set.
    C* targetComponent = nullptr;
    int loopId = 0;
    std::shared_ptr<TweenCase> tweenCase;
    T initialValue{};
    T startValue{};
    T endValue{};

  protected:
    virtual C* FindTargetComponent() = 0;
    virtual T GetValue(C& component) = 0;
    virtual void SetValue(C& component, T value) = 0;
    // Starts the kind's shortcut from the property's current value to `end`.
    virtual std::shared_ptr<TweenCase> StartShortcut(C& component, T end, float time) = 0;

    void OnCreate() override {
        if (targetComponent == nullptr) {
            targetComponent = FindTargetComponent();
        }
        if (targetComponent != nullptr) {
            targetObject_ = &targetComponent->Object();
            initialValue = GetValue(*targetComponent);
        }
    }

    void OnEnabled() override {
        if (type == TweenTargetType::From) {
            startValue = target;
            endValue = initialValue;
        } else {
            startValue = initialValue;
            endValue = target;
        }
        loopId = 0;
        StartLoop(delay);
    }

    void OnDisabled() override { TweenExtensions::KillActive(tweenCase); }

    void StartLoop(float loopDelay) {
        // The holder may live on another object that is gone by now.
        if (targetComponent == nullptr || targetObject_ == nullptr) {
            return;
        }
        SetValue(*targetComponent, startValue);
        tweenCase = StartShortcut(*targetComponent, endValue, duration);
        ++loopId;
        tweenCase->SetDelay(loopDelay);
        if (hasCustomCurve) {
            tweenCase->SetCurveEasing(customCurve);
        } else {
            tweenCase->SetEasing(easing);
        }
        if (loopId != loopAmount) {
            // Killed with the tween when this component is disabled, so `this` is still here
            // whenever it runs.
            tweenCase->OnComplete([this] { OnComplete(); });
        }
    }

    void OnComplete() {
        switch (loopType) {
            case LoopType::Increment: {
                const T step = endValue - startValue;
                startValue = endValue;
                endValue = endValue + step;
                break;
            }
            case LoopType::Yoyo:
                std::swap(startValue, endValue);
                break;
            case LoopType::Repeat:
                break;
        }
        StartLoop(0);
    }

  private:
    Engine::Ref<Engine::SceneObject> targetObject_;
};

}  // namespace Korvex::DGTween
