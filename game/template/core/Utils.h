#pragma once
#include <span>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace UISystems {

// The canvas-group operations every screen change goes through.
class Utils {
  public:
    static constexpr float kFadeSeconds = 0.6f;

    // Fades the group in over 0.6 s of real time, makes it take touches (blocking them when
    // `blocksRaycasts`) and pops in every active PopOut under it. A group that is not set is
    // left alone.
    static void EnableCG(Engine::Ui::CanvasGroup* group, bool blocksRaycasts);
    // Fades the group out over 0.6 s of game time; it stops taking touches at once, so a screen
    // on its way out cannot be pressed.
    static void DisableCG(Engine::Ui::CanvasGroup* group);
    // Shows `shown` (when it is one of `groups`) and hides every other group, in order; with no
    // `shown` every group is hidden.
    static void HideAllCGs(std::span<const Engine::Ref<Engine::Ui::CanvasGroup>> groups,
                           const Engine::Ui::CanvasGroup* shown);

  private:
    // A new fade of a group replaces the one still running on it.
    static void Fade(Engine::Ui::CanvasGroup& group, float alpha, bool realTime);
};

}  // namespace UISystems
