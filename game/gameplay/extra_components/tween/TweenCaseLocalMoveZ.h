#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "game/gameplay/extra_components/tween/TweenCaseFunction.h"
#include "game/gameplay/extra_components/tween/TweenValues.h"

namespace Korvex::DGTween {

// Local z only; x and y are read from the current local position at each step.
class TweenCaseLocalMoveZ : public TweenCaseFunction<Engine::Transform, float> {
  public:
    TweenCaseLocalMoveZ(Engine::Transform& target, float result)
        : TweenCaseFunction(target, target.LocalPosition().z, result) {}

    void Invoke(float) override {
        Apply(LerpUnclamped(startValue, resultValue, Interpolate(state)));
    }
    void DefaultComplete() override { Apply(resultValue); }

  private:
    void Apply(float value) {
        glm::vec3 p = tweenObject->LocalPosition();
        p.z = value;
        tweenObject->SetLocalPosition(p);
    }
};

}  // namespace Korvex::DGTween
