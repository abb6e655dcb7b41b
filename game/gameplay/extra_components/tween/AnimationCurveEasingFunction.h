#pragma once
#include "engine/media/Curve.h"
#include "game/gameplay/extra_components/tween/IEasingFunction.h"

namespace Korvex::DGTween {

// Easing along an authored curve; progress 0..1 spans the curve up to its last key.
class AnimationCurveEasingFunction : public IEasingFunction {
  public:
    explicit AnimationCurveEasingFunction(Engine::Curve easingCurve);

    float Interpolate(float p) override;

    Engine::Curve easingCurve;
    float totalEasingTime = 0;
};

}  // namespace Korvex::DGTween
