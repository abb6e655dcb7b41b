#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/Visual.h"
#include "game/gameplay/extra_components/tween/AutoTween.h"

namespace Korvex::DGTween {

// An auto tween of the colour of a UI image or text on its object.
class DoColorTween : public AutoTween<Engine::Ui::Visual, glm::vec4> {
  protected:
    Engine::Ui::Visual* FindTargetComponent() override {
        return Object().GetComponent<Engine::Ui::Visual>();
    }
    glm::vec4 GetValue(Engine::Ui::Visual& c) override { return c.Color(); }
    void SetValue(Engine::Ui::Visual& c, glm::vec4 value) override { c.SetColor(value); }
    std::shared_ptr<TweenCase> StartShortcut(Engine::Ui::Visual& c, glm::vec4 end,
                                             float time) override {
        return TweenExtensions::DOColor(c, end, time);
    }
};

}  // namespace Korvex::DGTween
