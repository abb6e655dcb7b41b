#pragma once
#include <cstdint>

namespace TemplateSystems {

// One row of the talent table: what reaching `Level` costs and adds.
struct TalentsInfoData {
    int32_t Level = 0;
    int32_t Gold = 0;
    int32_t HP = 0;
    int32_t Attack = 0;
    int32_t Defense = 0;
};

}  // namespace TemplateSystems
