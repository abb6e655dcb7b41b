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

// A damage number: it pops up large and tilted near the hit, then after `delay` settles upright
// to its normal size and, `disableDelay` after that, goes back to its pool.
class FloatingTextHitBehaviour : public FloatingTextBaseBehaviour {
  public:
    Engine::Ref<Engine::Ui::Label> floatingText;
    float delay = 0.2f;
    float disableDelay = 0.3f;
    // The pop-up size, times defaultScale and the size asked for.
    float scale = 1.5f;
    float time = 0.3f;
    DGTween::Ease::Type easing = DGTween::Ease::Type::SineOut;
    float scaleTime = 0.3f;
    DGTween::Ease::Type scaleEasing = DGTween::Ease::Type::SineOut;
    glm::vec3 defaultScale{1.0f};

    void Activate(std::string_view text, float scale) override;

  protected:
    void OnDisabled() override;

  private:
    void Settle();
    void KillTweens();

    std::shared_ptr<DGTween::TweenCase> delayCase;
    std::shared_ptr<DGTween::TweenCase> rotateCase;
    std::shared_ptr<DGTween::TweenCase> scaleCase;
    std::shared_ptr<DGTween::TweenCase> disableCase;
};

}  // namespace Korvex
