#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/tween/TweenHandle.h"

// One numbered step of the first-time tutorial: a dark overlay with a hole (`unmask`) over the
// control to use. Each time the step is shown the hole closes in on the control, from fifty
// times its size, over 1.4 s; touches are held back until it has.
class TutorialStep : public Engine::Component {
  public:
    static constexpr float kOpenScale = 50.0f;
    static constexpr float kOpenSeconds = 0.1f;
    static constexpr float kCloseSeconds = 1.3f;

    Engine::Ref<Engine::Ui::Image> overlay;
    Engine::Ref<Engine::Ui::Rectangle> clickableArea;
    Engine::Ref<Engine::Ui::Rectangle> unmask;
    int tutorialId = -1;
    glm::vec3 initialUnmaskScale{1.0f};
    // The hole has closed in (the tutorial unlocks touches on it).
    Engine::Event<> onUnmaskSequenceComplete;
    // The step was hidden, its hole animation done or not: whatever waited on the animation
    // must not wait any longer.
    Engine::Event<> onHidden;

    // Bound to the highlighted area's button: hides the step.
    void OnClickableAreaClicked();
    bool IsClosingIn() const { return sequence_.IsActive(); }

  protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

  private:
    Engine::Ui::SequenceHandle sequence_;
};
