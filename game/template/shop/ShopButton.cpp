/*
 * Changes the look of one shop cell, skipping whatever part is not set. The cell keeps no locked
 * or selected flag of its own, so its owner must call these methods again when the state changes.
 */
#include "game/template/shop/ShopButton.h"

#include "engine/core/SceneObject.h"

namespace UISystems {

void ShopButton::OnCreate() {
    // A button set beforehand is kept.
    if (!thisButton) {
        thisButton = Object().GetComponent<Engine::Ui::Button>();
    }
}

void ShopButton::Lock() {
    if (itemImage) {
        itemImage->Object().SetActive(false);
    }
    if (thisButton) {
        // The picture goes and taps stop, but the frame needs its own SetContainerSprite call.
        thisButton->SetInteractable(false);
    }
}

void ShopButton::Unlock() {
    if (itemImage) {
        itemImage->Object().SetActive(true);
    }
    if (thisButton) {
        thisButton->SetInteractable(true);
    }
}

void ShopButton::Configure(const std::string& sprite) {
    if (itemImage) {
        itemImage->SetSprite(sprite);
    }
}

void ShopButton::SetSelected(bool selected) {
    if (contour) {
        contour->SetColor({1.0f, 1.0f, 1.0f, selected ? 1.0f : 0.15f});
    }
}

void ShopButton::SetContainerSprite(const std::string& sprite) {
    if (containerImage) {
        containerImage->SetSprite(sprite);
    }
}

}  // namespace UISystems
