#pragma once
#include <vector>

#include "game/template/progression/HerosInfoData.h"

namespace TemplateSystems {

// The hero table, in authored order; lookups take the first match.
struct HerosInfoConfig {
    std::vector<HerosInfoData> Data;
};

}  // namespace TemplateSystems
