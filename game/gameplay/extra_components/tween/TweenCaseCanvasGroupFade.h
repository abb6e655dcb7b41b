#pragma once
#include <glm/glm.hpp>

#include "engine/ui/CanvasGroup.h"
#include "game/gameplay/extra_components/tween/TweenCaseFunction.h"
#include "game/gameplay/extra_components/tween/TweenValues.h"

namespace Korvex::DGTween {

// Alpha of a canvas group (the group keeps it within 0..1).
class TweenCaseCanvasGroupFade : public TweenCaseFunction<Engine::Ui::CanvasGroup, float> {
  public:
    TweenCaseCanvasGroupFade(Engine::Ui::CanvasGroup& target, float result)
        : TweenCaseFunction(target, target.Alpha(), result) {}

    void Invoke(float) override {
        Apply(LerpUnclamped(startValue, resultValue, Interpolate(state)));
    }
    void DefaultComplete() override { Apply(resultValue); }

  private:
    void Apply(float value) { tweenObject->SetAlpha(value); }
};

}  // namespace Korvex::DGTween
