#pragma once
#include "game/gameplay/data/ContentLoaders.h"

namespace Korvex {

// content/player_stats.json
void LoadPlayerStatsContent(ContentLoad& load, GameContent& content);

}  // namespace Korvex
