#pragma once
#include "engine/core/Random.h"

namespace Korvex {

// An authored float range; Random() includes both ends.
struct DuoFloat {
    float firstValue = 0.0f;
    float secondValue = 0.0f;

    DuoFloat() = default;
    DuoFloat(float first, float second) : firstValue(first), secondValue(second) {}
    float Random() const { return Engine::Random::Range(firstValue, secondValue); }
    bool operator==(const DuoFloat&) const = default;
};

}  // namespace Korvex
