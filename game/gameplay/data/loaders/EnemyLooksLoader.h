#pragma once
#include "game/gameplay/data/ContentLoaders.h"

namespace Korvex {

// content/enemy_looks.json
void LoadEnemyLooksContent(ContentLoad& load, GameContent& content);

}  // namespace Korvex
