/*
 * Declares a text behaviour whose growth and drift are two separate tweens started together by
 * Activate, with handles kept so that disabling the object can stop both.
 */
#pragma once
#include <memory>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "game/gameplay/extra_components/floating_text/FloatingTextBaseBehaviour.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/TweenCase.h"

namespace Korvex {

// A text that grows in while it drifts by `offset`, then goes back to its pool.
class FloatingTextFollowBehaviour : public FloatingTextBaseBehaviour {
  public:
    Engine::Ref<Engine::Ui::Label> floatingText;
    glm::vec3 offset{0.0f, 1.0f, 0.0f};
    float time = 1.0f;
    DGTween::Ease::Type easing = DGTween::Ease::Type::SineOut;
    // Runs alongside `time`, not before it: a value longer than `time` would be cut off when the
    // drift ends.
    float scaleTime = 0.2f;
    DGTween::Ease::Type scaleEasing = DGTween::Ease::Type::BackOut;
    glm::vec3 defaultScale{1.0f};

    // `scale` is ignored here; the text grows to defaultScale.
    void Activate(std::string_view text, float scale) override;

  protected:
    void OnDisabled() override;

  private:
    void KillTweens();

    std::shared_ptr<DGTween::TweenCase> scaleCase;
    std::shared_ptr<DGTween::TweenCase> moveCase;
};

}  // namespace Korvex
