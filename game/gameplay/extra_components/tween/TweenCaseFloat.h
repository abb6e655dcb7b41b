#pragma once
#include <functional>
#include <utility>

#include "game/gameplay/extra_components/tween/TweenCase.h"

namespace Korvex::DGTween {

// Hands start + (result - start) * eased progress to a callback every pass.
class TweenCaseFloat : public TweenCase {
  public:
    using Callback = std::function<void(float)>;

    TweenCaseFloat(float start, float result, Callback onValue)
        : startValue(start), resultValue(result), callback(std::move(onValue)) {}

    bool Validate() override { return true; }
    void Invoke(float) override {
        if (callback) {
            callback(startValue + (resultValue - startValue) * Interpolate(state));
        }
    }
    void DefaultComplete() override {
        if (callback) {
            callback(resultValue);
        }
    }

    float startValue;
    float resultValue;
    Callback callback;
};

}  // namespace Korvex::DGTween
