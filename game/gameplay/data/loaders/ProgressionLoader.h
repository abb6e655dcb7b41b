#pragma once
#include "game/gameplay/data/ContentLoaders.h"

namespace Korvex {

// content/progression/*.json: hero info, equipment grades, level-up prices, rank-up rows,
// talents and rarity colours.
void LoadProgressionContent(ContentLoad& load, GameContent& content);

}  // namespace Korvex
