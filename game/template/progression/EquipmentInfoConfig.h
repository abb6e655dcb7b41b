#pragma once
#include <vector>

#include "game/template/progression/EquipmentInfData.h"

namespace TemplateSystems {

// The equipment grade table, in authored order; lookups take the first match.
struct EquipmentInfoConfig {
    std::vector<EquipmentInfData> Data;
};

}  // namespace TemplateSystems
