#pragma once
#include <cstdint>

#include "engine/io/Json.h"

namespace TemplateSystems {

// A hero's talent levels; 0 for a new hero.
struct TalentData {
    int32_t LevelHP = 0;
    int32_t LevelAttack = 0;
    int32_t LevelDefense = 0;

    bool operator==(const TalentData&) const = default;
};
LANEHOLD_JSON_RECORD(TalentData, LevelHP, LevelAttack, LevelDefense);

}  // namespace TemplateSystems
