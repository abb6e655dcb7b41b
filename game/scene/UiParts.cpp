#include "game/scene/UiParts.h"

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

Engine::Ui::Button& UiParts::AddButton(const char* name, Engine::Component& parent,
                                       const std::string& caption, glm::vec2 anchor,
                                       glm::vec2 position, std::function<void()> onClick,
                                       glm::vec2 size, glm::vec4 color) {
    auto& image = Engine::Ui::Create<Image>(name, parent);
    image.SetColor(color);
    image.Rect()->Place(anchor, position, size);
    auto& button = image.Object().AddComponent<Engine::Ui::Button>();
    // It gives under the finger.
    image.Object().AddComponent<UISystems::AnimatedElement>();
    button.Clicked().Add(std::move(onClick));
    Label& label = AddLabel("Caption", image, caption, 64, {0.5f, 0.5f}, {0.0f, 0.0f},
                            size - glm::vec2(20.0f, 10.0f));
    label.SetColor(kButtonTextColor);
    label.SetBold(true);
    return button;
}

Engine::Ui::Slider& UiParts::AddBar(const char* name, Engine::Component& parent, glm::vec2 anchor,
                                    glm::vec2 position, glm::vec2 size, glm::vec4 fillColor) {
    auto& back = Engine::Ui::Create<Image>(name, parent);
    back.SetColor({0.0f, 0.0f, 0.0f, 0.45f});
    back.SetCatchesTouches(false);
    back.Rect()->Place(anchor, position, size);
    auto& fill = Engine::Ui::Create<Image>("Fill", back);
    fill.SetColor(fillColor);
    fill.SetCatchesTouches(false);
    fill.Rect()->Stretch();
    auto& slider = back.Object().AddComponent<Engine::Ui::Slider>();
    slider.SetFillRect(fill.Rect());
    slider.SetValue(0);
    return slider;
}

}  // namespace Lanehold
