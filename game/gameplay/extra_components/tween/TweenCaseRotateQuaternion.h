/*
 * Turns a transform from its rotation at construction to the result; the non-template quaternion
 * overload of LerpUnclamped is preferred to the template, which keeps the turn on the shorter way
 * round.
 */
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "game/gameplay/extra_components/tween/TweenCaseFunction.h"
#include "game/gameplay/extra_components/tween/TweenValues.h"

namespace Korvex::DGTween {

// World rotation, blended as a rotation.
class TweenCaseRotateQuaternion : public TweenCaseFunction<Engine::Transform, glm::quat> {
  public:
    TweenCaseRotateQuaternion(Engine::Transform& target, glm::quat result)
        : TweenCaseFunction(target, target.Rotation(), result) {}

    void Invoke(float) override {
        Apply(LerpUnclamped(startValue, resultValue, Interpolate(state)));
    }
    // Sets the result as given, even where the blend used its negated twin, which is the same
    // rotation.
    void DefaultComplete() override { Apply(resultValue); }

  private:
    void Apply(glm::quat value) { tweenObject->SetRotation(value); }
};

}  // namespace Korvex::DGTween
