#pragma once

namespace Korvex::DGTween {

// Maps a tween's linear progress to its eased progress.
class IEasingFunction {
  public:
    virtual ~IEasingFunction() = default;
    virtual float Interpolate(float p) = 0;
};

}  // namespace Korvex::DGTween
