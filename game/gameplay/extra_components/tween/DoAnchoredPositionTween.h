/*
 * Binds AutoTween to the anchored position of a UI rectangle. One hook looks the rectangle up on
 * the tween's own object, two more read and write its position as a glm::vec2, and the last hands
 * the move to TweenExtensions, which returns the case that runs it.
 */
#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/Rectangle.h"
#include "game/gameplay/extra_components/tween/AutoTween.h"

namespace Korvex::DGTween {

// An auto tween of the anchored position of the UI rectangle on its object.
class DoAnchoredPositionTween : public AutoTween<Engine::Ui::Rectangle, glm::vec2> {
  protected:
    Engine::Ui::Rectangle* FindTargetComponent() override {
        return Object().GetComponent<Engine::Ui::Rectangle>();
    }
    glm::vec2 GetValue(Engine::Ui::Rectangle& c) override { return c.AnchoredPosition(); }
    void SetValue(Engine::Ui::Rectangle& c, glm::vec2 value) override {
        c.SetAnchoredPosition(value);
    }
    std::shared_ptr<TweenCase> StartShortcut(Engine::Ui::Rectangle& c, glm::vec2 end,
                                             float time) override {
        return TweenExtensions::DOAnchoredPosition(c, end, time);
    }
};

}  // namespace Korvex::DGTween
