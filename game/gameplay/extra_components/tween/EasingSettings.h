#pragma once
#include <memory>
#include <vector>

#include "game/gameplay/extra_components/tween/CustomEasingFunction.h"

namespace Korvex::DGTween {

// Authored data: the custom easing curves that tweens can name.
struct EasingSettings {
    std::vector<std::shared_ptr<CustomEasingFunction>> customEasingFunctions;
};

}  // namespace Korvex::DGTween
