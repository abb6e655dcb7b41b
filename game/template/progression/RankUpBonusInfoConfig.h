#pragma once
#include <vector>

#include "game/template/progression/RankUpBonusInfoData.h"

namespace TemplateSystems {

// The per-rarity limits and rank-up bonuses, in authored order; lookups take the first match.
struct RankUpBonusInfoConfig {
    std::vector<RankUpBonusInfoData> Data;
};

}  // namespace TemplateSystems
