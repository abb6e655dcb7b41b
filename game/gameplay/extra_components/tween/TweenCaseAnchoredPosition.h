/*
 * Slides a UI rectangle from the anchored position it has at construction to a given one, writing
 * both coordinates on each step.
 */
#pragma once
#include <glm/glm.hpp>

#include "engine/ui/Rectangle.h"
#include "game/gameplay/extra_components/tween/TweenCaseFunction.h"
#include "game/gameplay/extra_components/tween/TweenValues.h"

namespace Korvex::DGTween {

// Anchored position of a UI rectangle.
class TweenCaseAnchoredPosition : public TweenCaseFunction<Engine::Ui::Rectangle, glm::vec2> {
  public:
    TweenCaseAnchoredPosition(Engine::Ui::Rectangle& target, glm::vec2 result)
        : TweenCaseFunction(target, target.AnchoredPosition(), result) {}

    void Invoke(float) override {
        Apply(LerpUnclamped(startValue, resultValue, Interpolate(state)));
    }
    // Writes the target position directly, so the end does not depend on what the easing returns
    // at 1.
    void DefaultComplete() override { Apply(resultValue); }

  private:
    void Apply(glm::vec2 value) { tweenObject->SetAnchoredPosition(value); }
};

}  // namespace Korvex::DGTween
