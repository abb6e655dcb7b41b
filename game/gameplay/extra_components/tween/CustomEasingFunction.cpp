/*
 * Samples a named curve at progress times its last key's time, a length that Initialise has to
 * read first.
 */
#include "game/gameplay/extra_components/tween/CustomEasingFunction.h"

#include <utility>

namespace Korvex::DGTween {

CustomEasingFunction::CustomEasingFunction(std::string functionName, Engine::Curve curve)
    : name(std::move(functionName)), easingCurve(std::move(curve)) {}

// Until this runs the length is 0 and every p samples time 0. Run it again after replacing the
// curve.
void CustomEasingFunction::Initialise() {
    totalEasingTime = easingCurve.LastKeyTime();
}

float CustomEasingFunction::Interpolate(float p) {
    return easingCurve.ValueAt(p * totalEasingTime);
}

}  // namespace Korvex::DGTween
