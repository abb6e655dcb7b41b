#pragma once
#include "game/gameplay/data/ContentLoad.h"

namespace Korvex {

// progression/shop.json: stat buttons, the collectables and the random unlock's price.
void LoadShopContent(ContentLoad& load, GameContent& content);

}  // namespace Korvex
