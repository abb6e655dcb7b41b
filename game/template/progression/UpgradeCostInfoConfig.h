#pragma once
#include <vector>

#include "game/template/progression/UpgradeCostData.h"

namespace TemplateSystems {

// The level-up price table, in authored order; lookups take the first match.
struct UpgradeCostInfoConfig {
    std::vector<UpgradeCostData> Data;
};

}  // namespace TemplateSystems
