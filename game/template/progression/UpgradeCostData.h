#pragma once
#include <cstdint>

namespace TemplateSystems {

// One row of the level-up price table.
struct UpgradeCostData {
    int32_t Level = 0;  // the level an item reaches, counted from 1 as shown
    int32_t Coin = 0;
};

}  // namespace TemplateSystems
