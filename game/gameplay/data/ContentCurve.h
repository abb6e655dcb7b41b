#pragma once
#include "engine/media/Curve.h"
#include "game/gameplay/data/ContentValue.h"

namespace Korvex {

// An authored curve, at least two keys. Either the keys alone, each {"time", "value",
// "inTangent", "outTangent"} or [time, value] (flat tangents: smooth steps between keys), or
// {"interpolation": "linear" | "smooth", "keys": [...]}, where "linear" draws straight lines
// between the keys (their tangents are ignored).
bool ReadValue(const ContentValue& value, Engine::Curve& out);

}  // namespace Korvex
