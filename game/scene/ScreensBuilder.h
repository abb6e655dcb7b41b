#pragma once
#include <array>
#include <string_view>

namespace Engine {
class World;
}

namespace UISystems {
class UIManager;
}

namespace Lanehold {

// Builds the screen canvas of the game scene: every screen as a canvas group with its title,
// the shop panel, and the screen controller that switches between them. The screens' own
// controllers (HUD, skill cards, end screens, settings...) fill them in as they arrive.
class ScreensBuilder {
  public:
    struct Screen {
        std::string_view name;   // the object's name, as the controller's field
        std::string_view title;  // what the player reads at the top of it
    };
    // Drawing order, bottom first: the overlays lie over the full screens.
    static constexpr std::array<Screen, 11> kScreens = {{
        {"GAME", "Game"},
        {"MENU", "Menu"},
        {"MENUGAME", "Choose a Skill"},
        {"MENUPAUSE", "Paused"},
        {"LEVELCOMPLETE", "Level Complete"},
        {"GAMEOVER", "Game Over"},
        {"REWARDITEM", "New Hero"},
        {"SETTINGS", "Settings"},
        {"NOTIBOX", "Notice"},
        {"TUTORIAL", ""},
        {"LOADING", "Loading"},
    }};
    static constexpr std::string_view kShopName = "SHOP";
    static constexpr std::string_view kShopTitle = "Shop";
    static constexpr int kSortOrder = 10;

    // Builds everything (in one build, so the controller is created with its references set)
    // and returns the controller. The game manager calls its start-up once it has subscribed.
    static UISystems::UIManager& Build(Engine::World& world);
};

}  // namespace Lanehold
