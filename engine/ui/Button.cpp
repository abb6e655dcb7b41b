/*
 * Turns pointer events into a pressed state, a tint on the target image and a click event.
 * Handlers and setters change the state first and then call RefreshTint, which derives the tint
 * from that state alone.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace Engine::Ui {

uint32_t Button::Interests() const {
    return PointerInterest::Press | PointerInterest::Click;
}

Image* Button::TargetImage() const {
    // Once a target was set, even a null one, the object's own image is no longer used.
    return hasTarget_ ? target_.Get() : Object().GetComponent<Image>();
}

void Button::SetTargetImage(Image* image) {
    // The old image goes back to white first, since later refreshes reach only the new one.
    if (Image* old = TargetImage()) {
        old->SetStateTint(glm::vec4(1.0f));
    }
    target_ = image;
    hasTarget_ = true;
    RefreshTint();
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable_) {
        // Dropped here so that enabling the button again does not show a stale press.
        pressed_ = false;
    }
    RefreshTint();
}

void Button::SetDisabledTint(glm::vec4 tint) {
    disabledTint_ = tint;
    RefreshTint();
}

void Button::RefreshTint() {
    Image* image = TargetImage();
    if (!image) {
        return;
    }
    // Not interactable wins over pressed.
    if (!interactable_) {
        image->SetStateTint(disabledTint_);
    } else if (pressed_) {
        image->SetStateTint(pressedTint_);
    } else {
        image->SetStateTint(glm::vec4(1.0f));
    }
}

void Button::Invoke() {
    if (IsInteractable()) {
        clicked_.Invoke();
    }
}

void Button::OnPointerPressed(const PointerInfo&) {
    pressed_ = true;
    RefreshTint();
}

void Button::OnPointerReleased(const PointerInfo&) {
    pressed_ = false;
    RefreshTint();
}

void Button::OnPointerClicked(const PointerInfo&) {
    clicked_.Invoke();
}

void Button::OnDisabled() {
    pressed_ = false;
    RefreshTint();
}

}  // namespace Engine::Ui
