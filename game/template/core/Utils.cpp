#include "game/template/core/Utils.h"

#include <memory>
#include <unordered_map>

#include "game/gameplay/extra_components/tween/TweenExtensions.h"

namespace UISystems {

namespace {

using Korvex::DGTween::TweenCase;

// The fade running on each group, so that the next one can cut it short.
std::unordered_map<const Engine::Ui::CanvasGroup*, std::weak_ptr<TweenCase>>& RunningFades() {
    static std::unordered_map<const Engine::Ui::CanvasGroup*, std::weak_ptr<TweenCase>> fades;
    return fades;
}

}  // namespace

void Utils::Fade(Engine::Ui::CanvasGroup& group, float alpha, bool realTime) {
    auto& fades = RunningFades();
    if (auto it = fades.find(&group); it != fades.end()) {
        Korvex::DGTween::TweenExtensions::KillActive(it->second.lock());
    }
    std::erase_if(fades, [](const auto& entry) { return entry.second.expired(); });
    fades[&group] =
        Korvex::DGTween::TweenExtensions::DOFade(group, alpha, kFadeSeconds, 0, realTime);
}

void Utils::EnableCG(Engine::Ui::CanvasGroup* group, bool blocksRaycasts) {
    if (group == nullptr) {
        return;
    }
    Fade(*group, 1.0f, true);
    group->SetInteractable(true);
    group->SetBlocksTouches(blocksRaycasts);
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
