#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Align.h"

namespace Engine::Ui {
class Button;
class Image;
class Label;
class Rectangle;
class ScrollView;
}  // namespace Engine::Ui

namespace Lanehold {

// The one look of the menus: colours, rounded 9-slice panels and buttons, text sizes. Sizes are
// canvas units of the 1080 x 1920 canvas.
namespace UiKit {

inline constexpr glm::vec4 kNight{0.106f, 0.141f, 0.2f, 1.0f};     // #1B2433
inline constexpr glm::vec4 kAmber{0.949f, 0.639f, 0.227f, 1.0f};   // #F2A33A
inline constexpr glm::vec4 kGold{0.961f, 0.773f, 0.259f, 1.0f};    // #F5C542
inline constexpr glm::vec4 kDanger{0.851f, 0.271f, 0.231f, 1.0f};  // #D9453B
inline constexpr glm::vec4 kInk{0.12f, 0.09f, 0.05f, 1.0f};        // text on amber
inline constexpr glm::vec4 kMuted{0.70f, 0.75f, 0.84f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f};
inline constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.62f};

inline constexpr float kTitle = 96, kHeader = 64, kBody = 44, kSmall = 34;

enum class Style { Panel, PanelLight, Primary, Secondary, Danger };

// A rounded panel of the style, sliced so its corners stay 24 units at any size.
Engine::Ui::Image& Panel(const std::string& name, Engine::Component& parent, Style style,
                         glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
// A sliced white rounded shape in `color` (bars, highlights).
Engine::Ui::Image& Rounded(const std::string& name, Engine::Component& parent, glm::vec4 color,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
// A picture at a place.
Engine::Ui::Image& Picture(const std::string& name, Engine::Component& parent,
                           const std::string& sprite, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size);
Engine::Ui::Label& Text(const std::string& name, Engine::Component& parent, const std::string& text,
                        float size, glm::vec2 anchor, glm::vec2 position, glm::vec2 box,
                        bool bold = false, Engine::Ui::Align align = Engine::Ui::Align::Center);
// The 1080 x 1920 frame in the middle of a screen that a screen laid out for 9:16 is built in:
// on a longer phone it stays together, centred, instead of parting to the top and the bottom;
// on a shorter canvas (landscape) it is scaled down whole to fit. Made on first use; the same
// one after.
Engine::Ui::Rectangle& Column(Engine::Component& screen);
// The same for a screen whose parts keep to the top and the bottom edges (the menu, the
// shop): on a longer phone it stretches over the screen's height, on a shorter canvas it keeps
// 1920 units and is scaled down whole to fit.
Engine::Ui::Rectangle& Frame(Engine::Component& screen);
// A full-size dark layer that takes every touch under a popup.
Engine::Ui::Image& Dimmer(Engine::Component& parent);
// A rounded button with a caption; returns the button (its object holds the panel image).
Engine::Ui::Button& Button(const std::string& name, Engine::Component& parent, Style style,
                           const std::string& caption, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, std::function<void()> onClick = nullptr,
                           float textSize = kBody);
// A scrolling area with a grid of cells inside; returns the content the cells go under.
Engine::Ui::Rectangle& ScrollGrid(const std::string& name, Engine::Component& parent,
                                  glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                  glm::vec2 cellSize, glm::vec2 spacing, int columns);
// A vertical list that grows with its lines (bonus lines).
Engine::Ui::Rectangle& VerticalList(const std::string& name, Engine::Component& parent,
                                    glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                    float spacing);

}  // namespace UiKit

}  // namespace Lanehold
