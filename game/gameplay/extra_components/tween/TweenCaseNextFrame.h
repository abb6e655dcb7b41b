#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

#include "game/gameplay/extra_components/tween/TweenCase.h"

namespace Korvex::DGTween {

// Runs a callback once its phase's pass counter reaches the frame noted at start plus an offset.
// The three phases each have their own subclass, which names the counter to read.
class TweenCaseNextFrame : public TweenCase {
  public:
    using Callback = std::function<void()>;

    TweenCaseNextFrame(Callback onFrame, int offset)
        : framesOffset(offset), callback(std::move(onFrame)) {
        duration = std::numeric_limits<float>::max();
    }

    std::shared_ptr<TweenCase> StartTween() override {
        resultFrame = CurrentFrame() + framesOffset;
        return TweenCase::StartTween();
    }
    bool Validate() override { return true; }
    void Invoke(float) override {
        if (CheckFrameState()) {
            Complete();
        }
    }
    void DefaultComplete() override {
        if (callback) {
            callback();
        }
    }
    virtual bool CheckFrameState() { return resultFrame <= CurrentFrame(); }

    int framesOffset;
    int resultFrame = 0;
    Callback callback;

  protected:
    virtual int CurrentFrame() const = 0;
};

}  // namespace Korvex::DGTween
