#pragma once
#include "game/gameplay/data/ContentLoaders.h"

namespace Korvex {

// content/game_config.json
void LoadGameConfigContent(ContentLoad& load, GameContent& content);

}  // namespace Korvex
