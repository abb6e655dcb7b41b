/*
 * Fades a target by writing an eased blend of its starting alpha and the requested one on each
 * Invoke().
 */
#pragma once
#include <glm/glm.hpp>

#include "game/gameplay/extra_components/tween/TweenCaseFunction.h"
#include "game/gameplay/extra_components/tween/TweenValues.h"

namespace Korvex::DGTween {

// Alpha of anything with Alpha() and SetAlpha(float): canvas groups, images, texts.
template <class T>
class TweenCaseAlphaFade : public TweenCaseFunction<T, float> {
  public:
    TweenCaseAlphaFade(T& target, float result)
        : TweenCaseFunction<T, float>(target, target.Alpha(), result) {}

    void Invoke(float) override {
        // The base depends on T, so its members need this-> to be found; from 1 to 0, eased
        // progress 0.25 gives 0.75.
        Apply(LerpUnclamped(this->startValue, this->resultValue, this->Interpolate(this->state)));
    }
    void DefaultComplete() override { Apply(this->resultValue); }

  private:
    void Apply(float value) { this->tweenObject->SetAlpha(value); }
};

}  // namespace Korvex::DGTween
