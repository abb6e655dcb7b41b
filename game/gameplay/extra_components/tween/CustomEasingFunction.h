#pragma once
#include <string>

#include "engine/media/Curve.h"
#include "game/gameplay/extra_components/tween/IEasingFunction.h"

namespace Korvex::DGTween {

// A named authored curve, registered with Ease so that tweens can ask for it by name.
class CustomEasingFunction : public IEasingFunction {
  public:
    CustomEasingFunction() = default;
    CustomEasingFunction(std::string name, Engine::Curve easingCurve);

    // Takes the curve's length from its last key; call after the curve is set.
    void Initialise();
    float Interpolate(float p) override;

    std::string name;
    Engine::Curve easingCurve;
    float totalEasingTime = 0;
};

}  // namespace Korvex::DGTween
