#pragma once
#include "game/gameplay/data/ContentLoaders.h"

namespace Korvex {

// content/floating_texts.json
void LoadFloatingTextsContent(ContentLoad& load, GameContent& content);

}  // namespace Korvex
