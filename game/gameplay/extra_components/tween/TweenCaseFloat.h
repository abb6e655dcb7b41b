#pragma once

#include "game/gameplay/extra_components/tween/TweenCaseValue.h"

namespace Korvex::DGTween {

// A number handed to a callback every pass.
class TweenCaseFloat : public TweenCaseValue<float> {
  public:
    using TweenCaseValue::TweenCaseValue;
};

}  // namespace Korvex::DGTween
