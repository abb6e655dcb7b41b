#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "game/gameplay/extra_components/tween/AutoTween.h"

namespace Korvex::DGTween {

// An auto tween of the local rotation, authored and blended as Euler angles in degrees, so that
// an increment loop of 90 keeps turning the same way.
class DoRotateTween : public AutoTween<Engine::Transform, glm::vec3> {
  protected:
    Engine::Transform* FindTargetComponent() override { return &GetTransform(); }
    glm::vec3 GetValue(Engine::Transform& t) override { return t.LocalEulerAngles(); }
    void SetValue(Engine::Transform& t, glm::vec3 value) override { t.SetLocalEulerAngles(value); }
    std::shared_ptr<TweenCase> StartShortcut(Engine::Transform& t, glm::vec3 end,
                                             float time) override {
        auto tween = TweenExtensions::DOLocalRotate(t, end, time);
        // The property was set to the loop's start just now; reading it back as angles could
        // give an equivalent but different triple (180, 0, 0 reads as 0, 180, 180).
        tween->startValue = startValue;
        return tween;
    }
};

}  // namespace Korvex::DGTween
