/*
 * Turns a transform from the local rotation it has at construction to a given one, replacing the
 * whole local rotation on each step.
 */
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "game/gameplay/extra_components/tween/TweenCaseFunction.h"
#include "game/gameplay/extra_components/tween/TweenValues.h"

namespace Korvex::DGTween {

// Local rotation, blended as a rotation.
class TweenCaseLocalRotateQuaternion : public TweenCaseFunction<Engine::Transform, glm::quat> {
  public:
    TweenCaseLocalRotateQuaternion(Engine::Transform& target, glm::quat result)
        : TweenCaseFunction(target, target.LocalRotation(), result) {}

    void Invoke(float) override {
        Apply(LerpUnclamped(startValue, resultValue, Interpolate(state)));
    }
    // Sets the stored quaternion itself, so the final rotation carries no rounding from the blend.
    void DefaultComplete() override { Apply(resultValue); }

  private:
    void Apply(glm::quat value) { tweenObject->SetLocalRotation(value); }
};

}  // namespace Korvex::DGTween
