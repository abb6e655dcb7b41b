#pragma once
#include "game/gameplay/data/ContentLoaders.h"

namespace Korvex {

// content/elements.json
void LoadElementsContent(ContentLoad& load, GameContent& content);

}  // namespace Korvex
