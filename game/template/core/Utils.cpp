#include "game/template/core/Utils.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/tween/Tweens.h"
#include "game/template/core/PopOut.h"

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
    // The screen's elements pop in as it comes up (those shown now; hidden ones pop when they
    // are shown themselves, if at all).
    std::vector<PopOut*> pops;
    group->Object().GetComponentsInChildren(pops);
    for (PopOut* pop : pops) {
        pop->PlayShowAnim();
    }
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
