#pragma once
#include <glm/vec4.hpp>

#include "game/gameplay/extra_components/tween/TweenCaseValue.h"

namespace Korvex::DGTween {

// A colour (red, green, blue, alpha) interpolated per channel, unclamped, handed to a callback.
class TweenCaseColor : public TweenCaseValue<glm::vec4> {
  public:
    using TweenCaseValue::TweenCaseValue;
};

}  // namespace Korvex::DGTween
