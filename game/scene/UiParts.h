#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine::Ui {
class Button;
class Image;
class Label;
class Slider;
}  // namespace Engine::Ui

namespace Lanehold {

// The small pieces every screen is built from, in one look.
class UiParts {
  public:
    static constexpr glm::vec4 kWhite{1.0f};
    // Primary buttons: warm amber with dark text.
    static constexpr glm::vec4 kButtonColor{0.95f, 0.62f, 0.16f, 1.0f};
    static constexpr glm::vec4 kButtonTextColor{0.12f, 0.09f, 0.05f, 1.0f};
    // Panels: dark slate, opaque (nothing reads through a panel).
    static constexpr glm::vec4 kPanelColor{0.165f, 0.208f, 0.278f, 1.0f};

    // A rounded panel, sliced so its corners keep their size at any size.
    static Engine::Ui::Image& AddPanel(const char* name, Engine::Component& parent,
                                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    // A white label in a box placed at `anchor` (its pivot too).
    static Engine::Ui::Label& AddLabel(const char* name, Engine::Component& parent,
                                       const std::string& text, float size, glm::vec2 anchor,
                                       glm::vec2 position, glm::vec2 box);
    // A coloured button with a bold caption; `onClick` runs on every click.
    static Engine::Ui::Button& AddButton(const char* name, Engine::Component& parent,
                                         const std::string& caption, glm::vec2 anchor,
                                         glm::vec2 position, std::function<void()> onClick,
                                         glm::vec2 size = {460.0f, 150.0f},
                                         glm::vec4 color = kButtonColor);
    // A meter: a dark bar with a fill in `fillColor`; it takes no touches.
    static Engine::Ui::Slider& AddBar(const char* name, Engine::Component& parent, glm::vec2 anchor,
                                      glm::vec2 position, glm::vec2 size, glm::vec4 fillColor);
};

}  // namespace Lanehold
