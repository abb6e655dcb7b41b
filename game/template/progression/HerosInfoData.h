#pragma once
#include <cstdint>
#include <string>

namespace TemplateSystems {

// One row of the hero table; the main hero is "0".
struct HerosInfoData {
    std::string Id;
    std::string Name;
    int32_t HP = 0;
    int32_t Damage = 0;
    int32_t LevelUnlock = 0;  // stored chapter index from which the hero counts as unlocked
};

}  // namespace TemplateSystems
