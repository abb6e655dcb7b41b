/*
 * Records the shown toggle and switches visibility through it. Passing null to ChangeTab leaves
 * none shown; passing the current toggle hides and shows it again.
 */
#include "game/template/ui_toggle/UIToggleGroup.h"

#include "game/template/ui_toggle/UIToggle.h"

namespace UISystems {

void UIToggleGroup::ChangeTab(UIToggle* toggle) {
    if (current) {
        current->SetVisible(false);
    }
    current = toggle;
    if (toggle) {
        toggle->SetVisible(true);
    }
}

void UIToggleGroup::HideTab(UIToggle* toggle) {
    if (!toggle) {
        return;
    }
    if (current.Get() == toggle) {
        current = nullptr;
    }
    toggle->SetVisible(false);
}

}  // namespace UISystems
