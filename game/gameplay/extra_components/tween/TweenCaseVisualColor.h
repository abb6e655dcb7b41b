/*
 * Blends a UI visual's colour, alpha included, from what it was at construction to the result, and
 * sets the exact result at the end.
 */
#pragma once
#include <glm/glm.hpp>

#include "engine/ui/Visual.h"
#include "game/gameplay/extra_components/tween/TweenCaseFunction.h"
#include "game/gameplay/extra_components/tween/TweenValues.h"

namespace Korvex::DGTween {

// Colour of a UI image or text, channel by channel.
class TweenCaseVisualColor : public TweenCaseFunction<Engine::Ui::Visual, glm::vec4> {
  public:
    TweenCaseVisualColor(Engine::Ui::Visual& target, glm::vec4 result)
        : TweenCaseFunction(target, target.Color(), result) {}

    void Invoke(float) override {
        // Nothing is clamped here: a channel going from 0 to 1 at eased progress 1.1 is set to
        // 1.1.
        Apply(LerpUnclamped(startValue, resultValue, Interpolate(state)));
    }
    void DefaultComplete() override { Apply(resultValue); }

  private:
    void Apply(glm::vec4 value) { tweenObject->SetColor(value); }
};

}  // namespace Korvex::DGTween
