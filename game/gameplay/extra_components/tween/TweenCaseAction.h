#pragma once
#include <functional>
#include <utility>

#include "game/gameplay/extra_components/tween/TweenCase.h"

namespace Korvex::DGTween {

// Hands start, result and the eased progress to an action each pass instead of setting a
// property itself; at completion the progress is exactly 1.
template <class T>
class TweenCaseAction : public TweenCase {
  public:
    using Action = std::function<void(T start, T result, float progress)>;

    TweenCaseAction(Action onStep, T start, T result)
        : action(std::move(onStep)), startValue(start), resultValue(result) {}

    bool Validate() override { return true; }
    void Invoke(float) override {
        if (action) {
            action(startValue, resultValue, Interpolate(state));
        }
    }
    void DefaultComplete() override {
        if (action) {
            action(startValue, resultValue, 1.0f);
        }
    }

    Action action;
    T startValue;
    T resultValue;
};

}  // namespace Korvex::DGTween
