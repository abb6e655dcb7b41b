#pragma once

namespace Engine::Ui {
class CanvasGroup;
}

namespace Lanehold {

// The play screen's tapping widgets: the large tap button at the bottom centre, the experience
// bar with the level badge and its "{0} / {1}" text, the combo meter on the right edge, the
// auto-click animation beside the button, the rising texts of the gains, and the tap clicker
// that drives them. Built inside the screens' build, so the references are set before the
// components' creation hooks run.
class GameScreenWidgets {
  public:
    static constexpr float kTapButtonSize = 300.0f;
    // The tap button's bottom edge above the screen's: the button stays under the row of heroes.
    static constexpr float kTapButtonBottom = 30.0f;

    static void Build(Engine::Ui::CanvasGroup& gameScreen);
};

}  // namespace Lanehold
