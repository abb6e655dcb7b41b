#pragma once
#include <functional>
#include <utility>

#include "game/gameplay/extra_components/tween/TweenCase.h"

namespace Korvex::DGTween {

// Hands start + (result - start) * eased progress to a callback every pass, unclamped, and the
// result itself on completion.
template <class T>
class TweenCaseValue : public TweenCase {
  public:
    using Callback = std::function<void(T)>;

    TweenCaseValue(T start, T result, Callback onValue)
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

    T startValue;
    T resultValue;
    Callback callback;
};

}  // namespace Korvex::DGTween
