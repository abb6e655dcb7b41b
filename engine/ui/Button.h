#pragma once
#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace Engine::Ui {

class Image;

// A control that raises Clicked when pressed and released on it while interactable. While held
// down its image (its own object's image unless another is set) takes the pressed tint; while
// not interactable, the disabled tint.
class Button : public PointerHandler {
  public:
    Event<>& Clicked() { return clicked_; }

    bool Interactable() const override { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return pressed_; }

    Image* TargetImage() const;
    void SetTargetImage(Image* image);
    glm::vec4 PressedTint() const { return pressedTint_; }
    void SetPressedTint(glm::vec4 tint) { pressedTint_ = tint; }
    glm::vec4 DisabledTint() const { return disabledTint_; }
    void SetDisabledTint(glm::vec4 tint);

    // Raises Clicked as a tap would, if interactable (groups included). For code that drives a
    // button without a pointer; tests should rather tap it through System::Click.
    void Invoke();

  protected:
    uint32_t Interests() const override;
    void OnPointerPressed(const PointerInfo& info) override;
    void OnPointerReleased(const PointerInfo& info) override;
    void OnPointerClicked(const PointerInfo& info) override;
    void OnDisabled() override;

  private:
    void RefreshTint();

    Event<> clicked_;
    Ref<Image> target_;
    bool hasTarget_ = false;
    glm::vec4 pressedTint_{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledTint_{0.78f, 0.78f, 0.78f, 0.5f};
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace Engine::Ui
