/*
 * Eases along a curve by stretching progress over its length: with the last key at 2, p 0.5
 * samples time 1.
 */
#include "game/gameplay/extra_components/tween/AnimationCurveEasingFunction.h"

#include <utility>

namespace Korvex::DGTween {

// The length is read from the member because `curve` has been moved from; easingCurve must stay
// declared before totalEasingTime.
AnimationCurveEasingFunction::AnimationCurveEasingFunction(Engine::Curve curve)
    : easingCurve(std::move(curve)), totalEasingTime(easingCurve.LastKeyTime()) {}

float AnimationCurveEasingFunction::Interpolate(float p) {
    return easingCurve.ValueAt(p * totalEasingTime);
}

}  // namespace Korvex::DGTween
