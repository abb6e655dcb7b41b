#include "game/template/core/Utils.h"

#include "engine/ui/tween/Tweens.h"

namespace UISystems {

void Utils::Fade(Engine::Ui::CanvasGroup& group, float alpha, bool realTime) {
    // The group itself names its fade, so other tweens on the screen's object run on.
    Engine::Ui::Tweens::KillTarget(&group);
    Engine::Ui::Tweens::Fade(group, alpha, kFadeSeconds).SetRealTime(realTime).SetTarget(&group);
}

void Utils::EnableCG(Engine::Ui::CanvasGroup* group, bool blocksRaycasts) {
    if (group == nullptr) {
        return;
    }
    Fade(*group, 1.0f, true);
    group->SetInteractable(true);
    group->SetBlocksTouches(blocksRaycasts);
    // The screen's pop-in effects and authored tween animations start here once they exist.
}

void Utils::DisableCG(Engine::Ui::CanvasGroup* group) {
    if (group == nullptr) {
        return;
    }
    Fade(*group, 0.0f, false);
    group->SetInteractable(false);
    group->SetBlocksTouches(false);
}

void Utils::HideAllCGs(std::span<const Engine::Ref<Engine::Ui::CanvasGroup>> groups,
                       const Engine::Ui::CanvasGroup* shown) {
    for (const auto& group : groups) {
        if (shown != nullptr && group == shown) {
            EnableCG(group.Get(), true);
        } else {
            DisableCG(group.Get());
        }
    }
}

}  // namespace UISystems
