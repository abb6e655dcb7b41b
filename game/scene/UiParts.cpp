/*
 * Makes labels, panels, buttons and meters for the screens. Each function creates its element
 * under the parent, styles it, places it and returns it for further changes. Round gives panels,
 * buttons and bars the same sliced corners, and a button's caption comes from AddLabel. Nothing is
 * stored between calls.
 */
#include "game/scene/UiParts.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/Slider.h"
#include "game/template/core/AnimatedElement.h"

namespace Lanehold {

using Engine::Ui::Image;
using Engine::Ui::Label;

Label& UiParts::AddLabel(const char* name, Engine::Component& parent, const std::string& text,
                         float size, glm::vec2 anchor, glm::vec2 position, glm::vec2 box) {
    auto& label = Engine::Ui::Create<Label>(name, parent);
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(kWhite);
    label.Rect()->Place(anchor, position, box);
    return label;
}

namespace {

// The generated pieces are 96 pixels square with their rounded corners inside a 30-pixel border.
constexpr glm::vec4 kSliceBorder{30.0f};

// Sets corners of 30 times 0.8, that is 24 units. AddBar calls SetSliced again afterwards to
// replace this for thin bars.
void Round(Image& image, const char* sprite, glm::vec4 color) {
    image.SetSprite(sprite);
    image.SetSliced(kSliceBorder, 0.8f);
    image.SetColor(color);
}

}  // namespace

Image& UiParts::AddPanel(const char* name, Engine::Component& parent, glm::vec2 anchor,
                         glm::vec2 position, glm::vec2 size) {
    auto& panel = Engine::Ui::Create<Image>(name, parent);
    Round(panel, "ui/panel.png", kWhite);
    panel.Rect()->Place(anchor, position, size);
    return panel;
}

Engine::Ui::Button& UiParts::AddButton(const char* name, Engine::Component& parent,
                                       const std::string& caption, glm::vec2 anchor,
                                       glm::vec2 position, std::function<void()> onClick,
                                       glm::vec2 size, glm::vec4 color) {
    auto& image = Engine::Ui::Create<Image>(name, parent);
    // The amber of primary buttons is the drawn button with its darker bottom edge; any other
    // colour tints the plain rounded shape.
    if (color == kButtonColor) {
        // The colour has to equal kButtonColor exactly in all four components; a close shade gets
        // the plain shape with a tint.
        Round(image, "ui/button_primary.png", kWhite);
    } else {
        Round(image, "ui/rounded.png", color);
    }
    image.Rect()->Place(anchor, position, size);
    auto& button = image.Object().AddComponent<Engine::Ui::Button>();
    // It gives under the finger.
    image.Object().AddComponent<UISystems::AnimatedElement>();
    button.Clicked().Add(std::move(onClick));
    // The caption's box leaves a small margin: the default 460 by 150 button gives it 440 by 140.
    Label& label = AddLabel("Caption", image, caption, 64, {0.5f, 0.5f}, {0.0f, 0.0f},
                            size - glm::vec2(20.0f, 10.0f));
    label.SetColor(kButtonTextColor);
    label.SetBold(true);
    return button;
}

Engine::Ui::Slider& UiParts::AddBar(const char* name, Engine::Component& parent, glm::vec2 anchor,
                                    glm::vec2 position, glm::vec2 size, glm::vec4 fillColor) {
    auto& back = Engine::Ui::Create<Image>(name, parent);
    Round(back, "ui/rounded.png", {0.0f, 0.0f, 0.0f, 0.45f});
    // A thin bar keeps round ends: its corners shrink with its height.
    const float slice = std::min(0.8f, size.y / (2.0f * kSliceBorder.x));
    // At a height of 24 the scale is 24 / 60 = 0.4, so each corner is 12 units and two of them
    // just fill the height. From 48 units up the usual 0.8 applies. The fill below takes the same
    // scale so that its ends match the bar's.
    back.SetSliced(kSliceBorder, slice);
    back.SetCatchesTouches(false);
    back.Rect()->Place(anchor, position, size);
    auto& fill = Engine::Ui::Create<Image>("Fill", back);
    Round(fill, "ui/rounded.png", fillColor);
    fill.SetSliced(kSliceBorder, slice);
    fill.SetCatchesTouches(false);
    fill.Rect()->Stretch();
    auto& slider = back.Object().AddComponent<Engine::Ui::Slider>();
    // The slider works on the fill's rectangle, so the fill is attached before the value is set.
    // The meter starts empty.
    slider.SetFillRect(fill.Rect());
    slider.SetValue(0);
    return slider;
}

}  // namespace Lanehold
