#pragma once
#include <cstdint>

namespace Korvex::DGTween {

// The update phase that advances a tween: every frame, every physics step, after every frame.
enum class TweenType : int32_t {
    Update = 0,
    FixedUpdate = 1,
    LateUpdate = 2,
};

}  // namespace Korvex::DGTween
