#pragma once

namespace Engine::Ui {
class Button;
class CanvasGroup;
class Rectangle;
}  // namespace Engine::Ui

namespace UISystems {
class UIManager;
}

namespace Lanehold {

// The main menu: a tab bar over five sliding pages (equipment, home with the chapter, talents,
// and two that are not open yet), with the item popup and the merge screen over them.
class MenuBuilder {
  public:
    static void Build(Engine::Ui::CanvasGroup& menu, UISystems::UIManager& manager);
    // The shop panel's contents: stat levels and the collectables. Returns its close button.
    static Engine::Ui::Button& BuildShop(Engine::Ui::Rectangle& shop,
                                         UISystems::UIManager& manager);
};

}  // namespace Lanehold
