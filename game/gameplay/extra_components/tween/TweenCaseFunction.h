#pragma once
#include "engine/core/SceneObject.h"
#include "game/gameplay/extra_components/tween/TweenCase.h"

namespace Korvex::DGTween {

// Base of every property tween: the target, and the values it goes from and to. The start is
// read from the target when the case is made, not when a delay ends. The case lives only as
// long as the target's object, in the life it had when the case was made: once that object is
// destroyed or (pooled) goes back to its pool, Validate() fails and the runner kills the case
// without completing it.
template <class TBaseObject, class TValue>
class TweenCaseFunction : public TweenCase {
  public:
    TweenCaseFunction(TBaseObject& target, TValue start, TValue result)
        : tweenObject(&target), startValue(start), resultValue(result) {
        parentObject = Engine::LifeRef(&target.Object());
    }

    bool Validate() override { return parentObject != nullptr; }

    TBaseObject* tweenObject;
    TValue startValue;
    TValue resultValue;
};

}  // namespace Korvex::DGTween
