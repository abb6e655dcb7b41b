/*
 * Makes the menu's building blocks: each function creates an element under the given parent,
 * styles and places it, and returns a reference so the caller can change it further. The larger
 * pieces rest on the smaller ones: Button and ScrollGrid start from Panel, and a button's caption
 * comes from Text. Most calls make a new element, but Column and Frame go through Fitted, which
 * first looks for one made earlier. No state is kept here; what was made is found again only
 * through the object tree.
 */
#include "game/scene/UiKit.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/HeightFit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/ScrollView.h"
#include "game/template/core/AnimatedElement.h"

namespace Lanehold::UiKit {

namespace {

// The panels are drawn 96 pixels square with corners inside a 30-pixel border.
constexpr glm::vec4 kSliceBorder{30.0f};

// The switch has no default, so a compiler can warn when a new Style is left out. Panel leaves the
// switch and shares the last return, which also covers a value outside the enum.
const char* SpriteOf(Style style) {
    switch (style) {
        case Style::PanelLight:
            return "ui/panel_light.png";
        case Style::Primary:
            return "ui/button_primary.png";
        case Style::Secondary:
            return "ui/button_secondary.png";
        case Style::Danger:
            return "ui/button_danger.png";
        case Style::Panel:
            break;
    }
    return "ui/panel.png";
}

}  // namespace

Engine::Ui::Image& Panel(const std::string& name, Engine::Component& parent, Style style,
                         glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto& image = Engine::Ui::Create<Engine::Ui::Image>(name, parent);
    image.SetSprite(SpriteOf(style));
    // The border of 30 pixels times 0.8 gives corners of 24 units, whatever the size of the panel.
    image.SetSliced(kSliceBorder, 0.8f);
    // White leaves the sprite's own colours as drawn.
    image.SetColor(glm::vec4(1.0f));
    image.Rect()->Place(anchor, position, size);
    return image;
}

Engine::Ui::Image& Rounded(const std::string& name, Engine::Component& parent, glm::vec4 color,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto& image = Engine::Ui::Create<Engine::Ui::Image>(name, parent);
    image.SetSprite("ui/rounded.png");
    image.SetSliced(kSliceBorder, 0.8f);
    image.SetColor(color);
    image.Rect()->Place(anchor, position, size);
    return image;
}

Engine::Ui::Image& Picture(const std::string& name, Engine::Component& parent,
                           const std::string& sprite, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size) {
    auto& image = Engine::Ui::Create<Engine::Ui::Image>(name, parent);
    image.SetSprite(sprite);
    // The size is a box to fit into: a picture of other proportions is not stretched to fill it.
    image.SetPreserveAspect(true);
    // Pictures let touches by, so one laid on a button doesn't take the button's presses.
    image.SetCatchesTouches(false);
    image.Rect()->Place(anchor, position, size);
    return image;
}

Engine::Ui::Label& Text(const std::string& name, Engine::Component& parent, const std::string& text,
                        float size, glm::vec2 anchor, glm::vec2 position, glm::vec2 box, bool bold,
                        Engine::Ui::Align align) {
    auto& label = Engine::Ui::Create<Engine::Ui::Label>(name, parent);
    label.SetText(text);
    label.SetFontSize(size);
    // Labels start white; a caller that wants another colour sets it on the returned label, as
    // Button does for its caption.
    label.SetColor(kWhite);
    label.SetBold(bold);
    label.SetAlignment(align);
    label.Rect()->Place(anchor, position, box);
    return label;
}

namespace {

Engine::Ui::Rectangle& Fitted(Engine::Component& screen, const char* name, bool stretches) {
    // A child of this name is returned as it is, and `stretches` has no effect on it. The name is
    // what tells the frames apart, so nothing else under the screen should use "Column" or
    // "Frame".
    if (Engine::SceneObject* made = screen.Object().FindChild(name)) {
        return *made->GetComponent<Engine::Ui::Rectangle>();
    }
    Engine::Ui::Rectangle& frame = Engine::Ui::CreateElement(name, screen);
    // The frame starts at its design size in the middle, and HeightFit gets the same 1080 by 1920
    // to fit it from there. The two pairs of numbers must agree.
    frame.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    frame.Object().AddComponent<Engine::Ui::HeightFit>(1080.0f, 1920.0f, stretches);
    return frame;
}

}  // namespace

Engine::Ui::Rectangle& Column(Engine::Component& screen) {
    return Fitted(screen, "Column", false);
}

Engine::Ui::Rectangle& Frame(Engine::Component& screen) {
    return Fitted(screen, "Frame", true);
}

// Create it before the popup's own parts, since siblings made later lie over it.
Engine::Ui::Image& Dimmer(Engine::Component& parent) {
    auto& image = Engine::Ui::Create<Engine::Ui::Image>("Dimmer", parent);
    image.SetColor(kDim);
    image.Rect()->Stretch();
    return image;
}

Engine::Ui::Button& Button(const std::string& name, Engine::Component& parent, Style style,
                           const std::string& caption, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, std::function<void()> onClick, float textSize) {
    // The panel image, the button and the press animation sit on one object, so the look, the
    // touch area and the movement stay together.
    Engine::Ui::Image& image = Panel(name, parent, style, anchor, position, size);
    auto& button = image.Object().AddComponent<Engine::Ui::Button>();
    // It gives under the finger.
    image.Object().AddComponent<UISystems::AnimatedElement>();
    if (onClick) {
        // The handler is added without an owner's lifetime. What it captures has to last as long
        // as the button, or be held in a Ref and tested, as the element guide's buttons do.
        button.Clicked().Add(std::move(onClick));
    }
    if (!caption.empty()) {
        // The caption's box is a little smaller than the button: a button of 420 by 140 leaves 396
        // by 124 for the text. With an empty caption no label is made.
        Engine::Ui::Label& label = Text("Caption", image, caption, textSize, {0.5f, 0.5f},
                                        {0.0f, 4.0f}, size - glm::vec2(24.0f, 16.0f), true);
        // Dark text is for the amber of primary buttons; the other styles get white.
        label.SetColor(style == Style::Primary ? kInk : kWhite);
    }
    return button;
}

Engine::Ui::Rectangle& ScrollGrid(const std::string& name, Engine::Component& parent,
                                  glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                  glm::vec2 cellSize, glm::vec2 spacing, int columns) {
    Engine::Ui::Image& view = Panel(name, parent, Style::PanelLight, anchor, position, size);
    view.Rect()->SetClipsChildren(true);
    auto& scroll = view.Object().AddComponent<Engine::Ui::ScrollView>();
    Engine::Ui::Rectangle& content = Engine::Ui::CreateElement("Content", view);
    // The content is pinned to the view's top edge and spans its width, with the pivot at the top
    // so it grows downwards. Its size is zero because the width comes from the anchors and the
    // height from the grid, which fits itself to its cells.
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetSize({0.0f, 0.0f});
    content.SetAnchoredPosition({0.0f, 0.0f});
    auto& grid = content.Object().AddComponent<Engine::Ui::GridLayout>();
    grid.SetCellSize(cellSize);
    grid.SetSpacing(spacing);
    grid.SetColumns(columns);
    grid.SetFitsContent(true);
    // The width the columns take, with one gap fewer than columns: 4 cells of 200 with gaps of 20
    // take 800 + 60 = 860.
    const float used =
        static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    // Splits what is left between both sides, so the grid is centred: in a view of 940 the 860
    // above leave 40 at each side. Columns wider than the view get no padding instead of a
    // negative one.
    const float side = std::max(0.0f, (size.x - used) * 0.5f);
    grid.SetPadding({side, side, 24.0f, 24.0f});
    scroll.SetContent(&content);
    scroll.SetDirections(false, true);
    return content;
}

Engine::Ui::Rectangle& VerticalList(const std::string& name, Engine::Component& parent,
                                    glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                    float spacing) {
    Engine::Ui::Rectangle& list = Engine::Ui::CreateElement(name, parent);
    list.Place(anchor, position, size);
    auto& layout = list.Object().AddComponent<Engine::Ui::VerticalLayout>();
    layout.SetSpacing(spacing);
    layout.SetStretchesChildren(true);
    return list;
}

}  // namespace Lanehold::UiKit
