#pragma once
#include <memory>

#include "game/template/progression/EquipmentInfoConfig.h"
#include "game/template/progression/HerosInfoConfig.h"
#include "game/template/progression/RankUpBonusInfoConfig.h"
#include "game/template/progression/RarityTypeColors.h"
#include "game/template/progression/TalentsInfoConfig.h"
#include "game/template/progression/UpgradeCostInfoConfig.h"

namespace TemplateSystems {

// The six authored tables the progression store is handed at creation. A table left empty
// (none) counts as absent.
struct ProgressionTables {
    std::shared_ptr<HerosInfoConfig> herosInfoData;
    std::shared_ptr<EquipmentInfoConfig> equipmentInfoData;
    std::shared_ptr<RarityTypeColors> rarityTypeColorsData;
    std::shared_ptr<UpgradeCostInfoConfig> upgradeCostInfoConfigData;
    std::shared_ptr<RankUpBonusInfoConfig> rankUpBonusInfoConfigData;
    std::shared_ptr<TalentsInfoConfig> talentsInfoData;
};

}  // namespace TemplateSystems
