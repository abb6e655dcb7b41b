#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/media/Curve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/gameplay/extra_components/floating_text/FloatingTextBaseBehaviour.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/IEasingFunction.h"
#include "game/gameplay/extra_components/tween/TweenCase.h"

namespace Korvex {

// An upgrade notice (icon and text) that pops in along a curve, rises by `offset` and fades
// out, then goes back to its pool. It can be pinned above a moving target.
class FloatingTextUpgradesBehaviour : public FloatingTextBaseBehaviour {
  public:
    Engine::Ref<Engine::SceneObject> containerTransform;
    Engine::Ref<Engine::Ui::CanvasGroup> containerCanvasGroup;
    Engine::Ref<Engine::Ui::Image> iconImage;
    Engine::Ref<Engine::Ui::Label> floatingText;
    glm::vec3 offset{0.0f, 1.0f, 0.0f};
    float time = 1.0f;
    DGTween::Ease::Type easing = DGTween::Ease::Type::SineOut;
    float scaleTime = 0.3f;
    Engine::Curve scaleAnimationCurve = Engine::Curve::Line(0, 0, 1, 1);
    float fadeTime = 1.0f;
    DGTween::Ease::Type fadeEasing = DGTween::Ease::Type::QuadIn;
    Engine::Ref<Engine::SceneObject> targetTransform;
    glm::vec3 targetOffset{0.0f};
    bool fixToTarget = false;

    void Activate(std::string_view text, float scale) override;
    // Keeps the text at `target` + `offset` after every frame until it is activated again.
    void FixToTarget(Engine::Transform& target, glm::vec3 offset);
    void SetIconAndColor(std::string icon, glm::vec4 color);

  protected:
    void OnAfterFrame() override;
    void OnDisabled() override;

  private:
    void KillTweens();
    Engine::Transform& Container();

    // Made from scaleAnimationCurve once, not at every activation.
    std::shared_ptr<DGTween::IEasingFunction> scaleEasingFunction;
    std::shared_ptr<DGTween::TweenCase> scaleCase;
    std::shared_ptr<DGTween::TweenCase> fadeCase;
    std::shared_ptr<DGTween::TweenCase> moveCase;
};

}  // namespace Korvex
