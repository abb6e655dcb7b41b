#pragma once

namespace Engine::Ui {
class CanvasGroup;
}

namespace UISystems {
class UIManager;
}

namespace Lanehold {

// The settings screen's panel: the sound, music and haptics switches and the light pulse's
// two fields with their apply button, and the screen's controller (UISetting).
class SettingsScreen {
  public:
    static void Fill(Engine::Ui::CanvasGroup& screen, UISystems::UIManager& manager);
};

}  // namespace Lanehold
