#pragma once
#include "engine/core/Random.h"

namespace Korvex {

// An authored integer range; Random() includes both ends.
struct DuoInt {
    int firstValue = 0;
    int secondValue = 0;

    DuoInt() = default;
    DuoInt(int first, int second) : firstValue(first), secondValue(second) {}
    int Random() const {
        // Engine ranges exclude the top, so widen by one toward the larger end.
        return firstValue <= secondValue ? Engine::Random::Range(firstValue, secondValue + 1)
                                         : Engine::Random::Range(secondValue, firstValue + 1);
    }
    bool operator==(const DuoInt&) const = default;
};

}  // namespace Korvex
