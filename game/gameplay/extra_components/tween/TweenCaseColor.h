#pragma once
#include <functional>
#include <utility>

#include <glm/vec4.hpp>

#include "game/gameplay/extra_components/tween/TweenCase.h"

namespace Korvex::DGTween {

// Hands a colour (red, green, blue, alpha) interpolated per channel, unclamped, to a callback.
class TweenCaseColor : public TweenCase {
  public:
    using Callback = std::function<void(glm::vec4)>;

    TweenCaseColor(glm::vec4 start, glm::vec4 result, Callback onValue)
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

    glm::vec4 startValue;
    glm::vec4 resultValue;
    Callback callback;
};

}  // namespace Korvex::DGTween
