/*
 * Passes show and hide requests to the group, which calls back SetVisible on the toggles
 * concerned. Calling SetVisible directly changes the object but not the group's record of what is
 * shown.
 */
#include "game/template/ui_toggle/UIToggle.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/template/ui_toggle/UIToggleEffect.h"
#include "game/template/ui_toggle/UIToggleGroup.h"

namespace UISystems {

void UIToggle::OnCreate() {
    if (!group) {
        Engine::Log::Error("sg toggle group null " + Object().Name());
        return;
    }
    // An inactive toggle does not claim the group's empty place.
    if (!Object().ActiveSelf()) {
        return;
    }
    if (!group->Current()) {
        Show();
    } else if (group->Current() != this) {
        // Switched off directly, skipping the effect; the group's current toggle stays as it is.
        Object().SetActive(false);
    }
}

void UIToggle::Show() {
    if (group) {
        group->ChangeTab(this);
    }
}

void UIToggle::Hide() {
    if (group) {
        group->HideTab(this);
    }
}

bool UIToggle::Visible() const {
    return Object().ActiveSelf();
}

void UIToggle::SetVisible(bool visible) {
    if (effect) {
        if (visible) {
            effect->Visable();
        } else {
            effect->Disable();
        }
        return;
    }
    Object().SetActive(visible);
}

}  // namespace UISystems
