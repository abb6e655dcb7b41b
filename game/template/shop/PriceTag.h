#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// How a buy control shows whether the coins reach its price, the same for every offer of the
// shop: in reach at full strength, out of reach dimmed with its price in red. It stays tappable
// either way, so that a tap out of reach can say why.
namespace PriceTag {

inline constexpr const char* kNotEnoughCoins = "Not enough coins";

// Strength of a buy control out of reach.
inline constexpr float kDimmedAlpha = 0.55f;

// The price text as shown: red rich text when it is out of reach.
std::string PriceText(const std::string& price, bool affordable);
// Sets the price label and dims or restores the control (its canvas group when it has one).
void Show(Engine::Ui::Button* button, Engine::Ui::Label* priceLabel, const std::string& price,
          bool affordable);
// The rising notice "Not enough coins".
void SayNotEnoughCoins();

}  // namespace PriceTag
