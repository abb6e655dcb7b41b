#pragma once
#include "game/gameplay/data/ContentLoaders.h"

namespace Korvex {

// content/levels.json
void LoadLevelsContent(ContentLoad& load, GameContent& content);

}  // namespace Korvex
