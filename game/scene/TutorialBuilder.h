#pragma once

namespace Engine::Ui {
class CanvasGroup;
}

namespace UISystems {
class UIManager;
}

namespace Lanehold {

// The tutorial overlay over every screen: the touch lock, one step per tutorial id (each a
// dark frame around a hole over the control it teaches, a pointing hand and a short text) and
// the element guide with its page strip.
class TutorialBuilder {
  public:
    // The ids that have a step.
    static constexpr int kStepIds[] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    static constexpr int kElementGuideStep = 9;

    static void Fill(Engine::Ui::CanvasGroup& screen, UISystems::UIManager& manager);
};

}  // namespace Lanehold
