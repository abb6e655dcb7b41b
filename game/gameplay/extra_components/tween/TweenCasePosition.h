/*
 * Moves a transform in world space: the constructor records where it stands as the start, each
 * Invoke sets a blend of start and result, and completion sets the result.
 */
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "game/gameplay/extra_components/tween/TweenCaseFunction.h"
#include "game/gameplay/extra_components/tween/TweenValues.h"

namespace Korvex::DGTween {

// World position.
class TweenCasePosition : public TweenCaseFunction<Engine::Transform, glm::vec3> {
  public:
    TweenCasePosition(Engine::Transform& target, glm::vec3 result)
        : TweenCaseFunction(target, target.Position(), result) {}

    void Invoke(float) override {
        Apply(LerpUnclamped(startValue, resultValue, Interpolate(state)));
    }
    // Lands on the exact result, whatever the last eased blend gave.
    void DefaultComplete() override { Apply(resultValue); }

  private:
    void Apply(glm::vec3 value) { tweenObject->SetPosition(value); }
};

}  // namespace Korvex::DGTween
