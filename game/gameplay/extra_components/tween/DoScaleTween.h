/*
 * Binds AutoTween to an object's local scale, blended per axis as a glm::vec3. The target is the
 * address of the object's own transform, so unlike a component lookup this one cannot come back
 * null.
 */
#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "game/gameplay/extra_components/tween/AutoTween.h"

namespace Korvex::DGTween {

// An auto tween of the local scale.
class DoScaleTween : public AutoTween<Engine::Transform, glm::vec3> {
  protected:
    Engine::Transform* FindTargetComponent() override { return &GetTransform(); }
    glm::vec3 GetValue(Engine::Transform& t) override { return t.LocalScale(); }
    void SetValue(Engine::Transform& t, glm::vec3 value) override { t.SetLocalScale(value); }
    std::shared_ptr<TweenCase> StartShortcut(Engine::Transform& t, glm::vec3 end,
                                             float time) override {
        return TweenExtensions::DOScale(t, end, time);
    }
};

}  // namespace Korvex::DGTween
