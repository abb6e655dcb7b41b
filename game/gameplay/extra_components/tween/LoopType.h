#pragma once
#include <cstdint>

namespace Korvex::DGTween {

// How an auto tween goes on after a loop: again from the same start, back the way it came, or
// onwards by the same step.
enum class LoopType : int32_t {
    Repeat = 0,
    Yoyo = 1,
    Increment = 2,
};

}  // namespace Korvex::DGTween
