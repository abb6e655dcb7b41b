#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/Animator.h"
#include "engine/ui/CanvasGroup.h"

namespace Korvex {

// Shows that the base taps by itself: a hammer and a clicker that beat at the auto-click rate.
class UIAnimationAutoClicker : public Engine::Component {
  public:
    // The looping clip both animators play.
    static constexpr const char* kClip = "AutoClick";

    Engine::Ref<Engine::Ui::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Animator> _animatorHamer;
    Engine::Ref<Engine::Animator> _animatorClicker;
    float _fadeDuration = 0.3f;

    // Visible, both animators beating `speed` times a second.
    void Setup(float speed);
    // Hidden, both animators stopped.
    void Disable();
    // Both animators back in their first pose.
    void ResetAnimation();

  protected:
    void OnFirstActive() override;

  private:
    static void Play(Engine::Animator& animator, float speed);
};

}  // namespace Korvex
