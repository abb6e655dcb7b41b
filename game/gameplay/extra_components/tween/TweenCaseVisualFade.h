#pragma once
#include <glm/glm.hpp>

#include "engine/ui/Visual.h"
#include "game/gameplay/extra_components/tween/TweenCaseFunction.h"
#include "game/gameplay/extra_components/tween/TweenValues.h"

namespace Korvex::DGTween {

// Alpha of a UI image or text.
class TweenCaseVisualFade : public TweenCaseFunction<Engine::Ui::Visual, float> {
  public:
    TweenCaseVisualFade(Engine::Ui::Visual& target, float result)
        : TweenCaseFunction(target, target.Alpha(), result) {}

    void Invoke(float) override {
        Apply(LerpUnclamped(startValue, resultValue, Interpolate(state)));
    }
    void DefaultComplete() override { Apply(resultValue); }

  private:
    void Apply(float value) { tweenObject->SetAlpha(value); }
};

}  // namespace Korvex::DGTween
