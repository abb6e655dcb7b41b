#pragma once
#include <array>
#include <span>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/KeyShortcut.h"

namespace Engine {
class World;
namespace Ui {
class CanvasGroup;
}
}  // namespace Engine

namespace UISystems {
class UIManager;
}

namespace Lanehold {

// Builds the screen canvas of the game scene: every screen as a canvas group with its title,
// the shop panel, and the screen controller that switches between them. The screens' own
// controllers (HUD, skill cards, end screens, settings...) fill them in as they arrive.
class ScreensBuilder {
  public:
    // One screen: a new screen is a field of the controller and a row of the table.
    struct Screen {
        std::string_view name;   // the object's name, as the controller's field
        std::string_view title;  // what the player reads at the top of it; none when empty
        glm::vec4 background;    // a full-screen tint; none when transparent
        Engine::Ref<Engine::Ui::CanvasGroup> UISystems::UIManager::*field;
        // Its buttons and labels (nullptr for a screen that starts empty).
        void (*fill)(Engine::Ui::CanvasGroup& screen, UISystems::UIManager& manager);
    };
    // Drawing order, bottom first: the overlays lie over the full screens.
    static std::span<const Screen> Screens();

    static constexpr std::string_view kShopTitle = "Shop";
    static constexpr int kSortOrder = 10;

    // Keys, each pressing a button through a KeyShortcut beside it. The back key pauses play
    // and closes or leaves the screens that have a close, resume or pause button. The tap
    // button takes kTapKey and the three skill cards kCardKeys.
    static constexpr Engine::Ui::ShortcutKey kBackKey = Engine::Ui::ShortcutKey::Escape;
    static constexpr Engine::Ui::ShortcutKey kTapKey = Engine::Ui::ShortcutKey::Space;
    static constexpr std::array<Engine::Ui::ShortcutKey, 3> kCardKeys = {
        Engine::Ui::ShortcutKey::Digit1, Engine::Ui::ShortcutKey::Digit2,
        Engine::Ui::ShortcutKey::Digit3};

    // Builds everything (in one build, so the controller is created with its references set)
    // and returns the controller. The game manager calls its start-up once it has subscribed.
    static UISystems::UIManager& Build(Engine::World& world);
};

}  // namespace Lanehold
