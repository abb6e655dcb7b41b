/*
 * Binds AutoTween to the alpha of a canvas group, a single float. The group is looked up on the
 * tween's own object, its alpha is read and written through the two value hooks, and
 * TweenExtensions builds the running case.
 */
#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gameplay/extra_components/tween/AutoTween.h"

namespace Korvex::DGTween {

// An auto tween of the alpha of the canvas group on its object.
class DoFadeTween : public AutoTween<Engine::Ui::CanvasGroup, float> {
  protected:
    Engine::Ui::CanvasGroup* FindTargetComponent() override {
        return Object().GetComponent<Engine::Ui::CanvasGroup>();
    }
    float GetValue(Engine::Ui::CanvasGroup& c) override { return c.Alpha(); }
    void SetValue(Engine::Ui::CanvasGroup& c, float value) override { c.SetAlpha(value); }
    std::shared_ptr<TweenCase> StartShortcut(Engine::Ui::CanvasGroup& c, float end,
                                             float time) override {
        return TweenExtensions::DOFade(c, end, time);
    }
};

}  // namespace Korvex::DGTween
