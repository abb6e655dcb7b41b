#pragma once
#include <vector>

#include "game/template/progression/TalentsInfoData.h"

namespace TemplateSystems {

// The talent table, in authored order; lookups take the first match.
struct TalentsInfoConfig {
    std::vector<TalentsInfoData> Data;
};

}  // namespace TemplateSystems
