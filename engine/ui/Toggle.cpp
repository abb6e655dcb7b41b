/*
 * Stores an on/off state, shows it through the mark's active flag and reports real changes.
 */
#include "engine/ui/Toggle.h"

namespace Engine::Ui {

void Toggle::SetIsOn(bool on) {
    if (on == on_) {
        return;
    }
    // State and mark are updated first, so listeners see both already changed.
    SetIsOnWithoutNotify(on);
    valueChanged_.Invoke(on_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    on_ = on;
    RefreshMark();
}

void Toggle::SetMark(SceneObject* mark) {
    mark_ = mark;
    RefreshMark();
}

void Toggle::RefreshMark() {
    if (SceneObject* mark = mark_.Get()) {
        mark->SetActive(on_);
    }
}

void Toggle::OnPointerClicked(const PointerInfo&) {
    SetIsOn(!on_);
}

}  // namespace Engine::Ui
