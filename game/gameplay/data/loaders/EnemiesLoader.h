#pragma once
#include "game/gameplay/data/ContentLoaders.h"

namespace Korvex {

// content/enemies.json
void LoadEnemiesContent(ContentLoad& load, GameContent& content);

}  // namespace Korvex
