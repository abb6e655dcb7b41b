#pragma once

namespace Engine::Ui {
class CanvasGroup;
}
namespace UISystems {
class UIManager;
}

namespace Lanehold {

// The two screens that end a level. The win screen: a ribbon, the chapter and the clear time,
// three stars, the rewards (the gold first), next and home. The loss screen: a red ribbon, the
// chapter and the time survived, the gold, retry and home. Each carries its end-screen
// component and its entrance animator.
class EndScreensBuilder {
  public:
    static void BuildWin(Engine::Ui::CanvasGroup& screen, UISystems::UIManager& manager);
    static void BuildLoss(Engine::Ui::CanvasGroup& screen, UISystems::UIManager& manager);
};

}  // namespace Lanehold
