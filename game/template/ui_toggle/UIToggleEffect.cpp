/*
 * Switches the object on or off at once, with no transition.
 */
#include "game/template/ui_toggle/UIToggleEffect.h"

#include "engine/core/SceneObject.h"

namespace UISystems {

void UIToggleEffect::Visable() {
    Object().SetActive(true);
}

void UIToggleEffect::Disable() {
    Object().SetActive(false);
}

}  // namespace UISystems
