#pragma once
#include <cstdint>

#include "game/template/progression/TypeRarity.h"

namespace TemplateSystems {

// Per-rarity limits and the values a merge adds when it lifts an item to this rarity.
struct RankUpBonusInfoData {
    TypeRarity Rarity = TypeRarity::Common;
    int32_t UpgradeLvMax = 0;  // highest shown level of an item of this rarity
    int32_t DamageLevelUp = 0;
    int32_t HPLevelUp = 0;
    int32_t DamageRankUp = 0;
    int32_t HPRankUp = 0;
};

}  // namespace TemplateSystems
