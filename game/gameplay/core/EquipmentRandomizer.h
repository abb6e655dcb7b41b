#pragma once
#include <cstdint>
#include <vector>

#include "game/gameplay/core/RarityRate.h"
#include "game/template/progression/EquipmentInfData.h"

// Draws equipment grades by rarity shares: the rewards of a won level.
class EquipmentRandomizer {
  public:
    // Common 80, Rate 20.
    static std::vector<RarityRate> CreateDefaultRates();
    // `count` draws: a rarity by the running sum of the rates (Common when none reaches the
    // draw), then a grade of that rarity chosen evenly; a rarity without grades adds nothing.
    static std::vector<TemplateSystems::EquipmentInfData> GetRandomEquipmentsByRarity(
        const std::vector<TemplateSystems::EquipmentInfData>* allEquipments,
        const std::vector<RarityRate>& rarityRates, int32_t count);
};
