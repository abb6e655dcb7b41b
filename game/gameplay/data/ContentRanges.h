#pragma once
#include "game/gameplay/data/ContentValue.h"
#include "game/gameplay/utils/DuoFloat.h"
#include "game/gameplay/utils/DuoInt.h"

namespace Korvex {

// A range: {"firstValue": 3, "secondValue": 5} or [3, 5]. firstValue may not exceed
// secondValue (the draw would never reach the second).
bool ReadValue(const ContentValue& value, DuoInt& out);
bool ReadValue(const ContentValue& value, DuoFloat& out);

}  // namespace Korvex
