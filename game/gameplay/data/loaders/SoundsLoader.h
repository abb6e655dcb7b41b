#pragma once
#include "game/gameplay/data/ContentLoaders.h"

namespace Korvex {

// content/sounds.json
void LoadSoundsContent(ContentLoad& load, GameContent& content);

}  // namespace Korvex
