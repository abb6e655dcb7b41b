#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "game/gameplay/extra_components/tween/TweenCaseFunction.h"
#include "game/gameplay/extra_components/tween/TweenValues.h"

namespace Korvex::DGTween {

// World height only; x and z are read from the current position at each step.
class TweenCasePositionY : public TweenCaseFunction<Engine::Transform, float> {
  public:
    TweenCasePositionY(Engine::Transform& target, float result)
        : TweenCaseFunction(target, target.Position().y, result) {}

    void Invoke(float) override {
        Apply(LerpUnclamped(startValue, resultValue, Interpolate(state)));
    }
    void DefaultComplete() override { Apply(resultValue); }

  private:
    void Apply(float value) {
        glm::vec3 p = tweenObject->Position();
        p.y = value;
        tweenObject->SetPosition(p);
    }
};

}  // namespace Korvex::DGTween
