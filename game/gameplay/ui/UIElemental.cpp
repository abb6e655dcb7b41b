/*
 * Looks up an element's sprite and switches the icon and its holder together, so an element
 * without a picture leaves no empty frame behind.
 */
#include "game/gameplay/ui/UIElemental.h"

#include <string>

#include "engine/core/SceneObject.h"

void UIElemental::Setup(ElementType elementType) {
    if (!configElemental || !elementIcon || !rectTransform) {
        return;
    }
    std::string sprite;
    if (elementType != ElementType::None) {
        sprite = configElemental->GetElementSprite(elementType);
    }
    const bool show = !sprite.empty();
    if (show) {
        elementIcon->SetSprite(std::move(sprite));
    }
    elementIcon->SetEnabled(show);
    rectTransform->Object().SetActive(show);
}
