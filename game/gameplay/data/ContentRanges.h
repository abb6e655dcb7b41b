#pragma once
#include "game/gameplay/data/ContentValue.h"
#include "game/gameplay/utils/DuoFloat.h"
#include "game/gameplay/utils/DuoInt.h"

namespace Korvex {

// A range: {"firstValue": 3, "secondValue": 5} or [3, 5]. firstValue may not exceed
// secondValue (the draw would never reach the second), and neither end may lie beyond
// kLargestRangeEnd either way: a draw's sums and scalings must not overflow.
inline constexpr int kLargestRangeEnd = 1'000'000'000;
bool ReadValue(const ContentValue& value, DuoInt& out);
bool ReadValue(const ContentValue& value, DuoFloat& out);

}  // namespace Korvex
