#pragma once
#include <functional>
#include <limits>
#include <utility>

#include "game/gameplay/extra_components/tween/TweenCase.h"

namespace Korvex::DGTween {

// Waits until its callback, asked every pass, ends the wait by calling Complete() on the case.
class TweenCaseCondition : public TweenCase {
  public:
    using Callback = std::function<void(TweenCaseCondition&)>;

    explicit TweenCaseCondition(Callback check) : callback(std::move(check)) {
        duration = std::numeric_limits<float>::max();
    }

    bool Validate() override { return true; }
    void Invoke(float) override {
        if (callback) {
            callback(*this);
        }
    }
    void DefaultComplete() override {}

    Callback callback;
};

}  // namespace Korvex::DGTween
