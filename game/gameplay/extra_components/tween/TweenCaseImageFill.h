/*
 * Animates how much of a UI image is filled, from the amount it shows at construction to a given
 * one.
 */
#pragma once
#include <glm/glm.hpp>

#include "engine/ui/Image.h"
#include "game/gameplay/extra_components/tween/TweenCaseFunction.h"
#include "game/gameplay/extra_components/tween/TweenValues.h"

namespace Korvex::DGTween {

// Fill amount of a UI image (the image keeps it within 0..1).
class TweenCaseImageFill : public TweenCaseFunction<Engine::Ui::Image, float> {
  public:
    TweenCaseImageFill(Engine::Ui::Image& target, float result)
        : TweenCaseFunction(target, target.FillAmount(), result) {}

    void Invoke(float) override {
        // Eased progress, not raw state, drives the blend: from 0.2 to 1, an eased 0.5 sets 0.6.
        Apply(LerpUnclamped(startValue, resultValue, Interpolate(state)));
    }
    void DefaultComplete() override { Apply(resultValue); }

  private:
    void Apply(float value) { tweenObject->SetFillAmount(value); }
};

}  // namespace Korvex::DGTween
