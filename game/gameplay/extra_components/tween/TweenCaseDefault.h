#pragma once
#include "game/gameplay/extra_components/tween/TweenCase.h"

namespace Korvex::DGTween {

// A case that only waits out its duration; delayed calls hang their callback on its completion.
class TweenCaseDefault : public TweenCase {
  public:
    bool Validate() override { return true; }
    void Invoke(float) override {}
    void DefaultComplete() override {}
};

}  // namespace Korvex::DGTween
