#pragma once
#include <cstdint>

namespace TemplateSystems {

// Whether a line of a bonus list belongs to an unlocked or a locked grade.
enum class BonusItemType : int32_t {
    Active = 0,
    Lock = 1,
};

}  // namespace TemplateSystems
