#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rectangle.h"
#include "game/gameplay/common/ElementType.h"
#include "game/gameplay/data/ConfigElemental.h"

// The small element icon over an enemy or on a skill card.
class UIElemental : public Engine::Component {
  public:
    // The icon's holder: shown with the icon, hidden without it.
    Engine::Ref<Engine::Ui::Rectangle> rectTransform;
    Engine::Ref<Engine::Ui::Image> elementIcon;
    std::shared_ptr<const Korvex::ConfigElemental> configElemental;

    // Shows the element's sprite, or hides the icon for None or an element without a sprite.
    // Does nothing until all three fields are set.
    void Setup(ElementType elementType);
};
