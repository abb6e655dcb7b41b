/*
 * Draws a price and its buy button from one affordable flag, which the caller works out, and
 * raises the notice for a tap out of reach.
 */
#include "game/template/shop/PriceTag.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/template/TextNotiEffect.h"

namespace PriceTag {

std::string PriceText(const std::string& price, bool affordable) {
    return affordable ? price : "<color=red>" + price + "</color>";
}

void Show(Engine::Ui::Button* button, Engine::Ui::Label* priceLabel, const std::string& price,
          bool affordable) {
    if (priceLabel) {
        priceLabel->SetText(PriceText(price, affordable));
    }
    if (button) {
        if (auto* group = button->Object().GetComponent<Engine::Ui::CanvasGroup>()) {
            // Only the alpha changes; a button without a CanvasGroup keeps its look, and the label
            // alone tells.
            group->SetAlpha(affordable ? 1.0f : kDimmedAlpha);
        }
    }
}

void SayNotEnoughCoins() {
    if (TextNotiEffect* notice = TextNotiEffect::Instance()) {
        notice->ShowNoti(kNotEnoughCoins);
    }
}

}  // namespace PriceTag
