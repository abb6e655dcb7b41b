#pragma once
#include "game/gameplay/extra_components/tween/TweenCase.h"

namespace Korvex::DGTween {

// A case that only waits out its duration; delayed calls hang their callback on its completion.
// Given an owner (parentObject), it ends with the owner's life it started in.
class TweenCaseDefault : public TweenCase {
  public:
    bool Validate() override { return !parentObject.Life() || parentObject != nullptr; }
    void Invoke(float) override {}
    void DefaultComplete() override {}
};

}  // namespace Korvex::DGTween
