#pragma once
#include <cstdint>
#include <limits>

namespace Lanehold {

// The level (or chapter) after `n`, kept at the largest int where a damaged store has put it:
// the autoplayer reads stored levels it does not judge, and must not overflow on them.
constexpr int32_t OneMore(int32_t n) {
    return n < std::numeric_limits<int32_t>::max() ? n + 1 : n;
}

}  // namespace Lanehold
