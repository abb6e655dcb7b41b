#pragma once
#include "engine/ui/PointerHandler.h"
#include "engine/ui/tween/Easing.h"

namespace UISystems {

// Shrinks its control while a finger holds it down and brings it back on release, so a press
// is felt before the click lands.
class AnimatedElement : public Engine::Ui::PointerHandler {
  public:
    static constexpr float kPressedScale = 0.9f;

    AnimatedElement() = default;
    AnimatedElement(Engine::Ui::Easing ease, float seconds) : tweenType(ease), duration(seconds) {}

    Engine::Ui::Easing tweenType = Engine::Ui::Easing::OutQuad;
    float duration = 0.1f;

    bool IsPressed() const { return pressed_; }

  protected:
    uint32_t Interests() const override { return Engine::Ui::PointerInterest::Press; }
    void OnPointerPressed(const Engine::Ui::PointerInfo& info) override;
    void OnPointerReleased(const Engine::Ui::PointerInfo& info) override;
    // A control hidden while held would otherwise come back shrunk.
    void OnDisabled() override;
    void OnDestroyed() override;

  private:
    void ScaleTo(float scale);
    bool pressed_ = false;
};

}  // namespace UISystems
