#pragma once
#include <cstdint>

namespace Korvex::DGTween {

// Whether an auto tween's authored value is where it comes from or where it goes.
enum class TweenTargetType : int32_t {
    From = 0,
    To = 1,
};

}  // namespace Korvex::DGTween
