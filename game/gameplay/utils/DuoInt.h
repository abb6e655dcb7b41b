/*
 * Holds two integers as the ends of a range and draws a random whole number between them.
 */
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
        // The ends may come in either order: 5 and 2 draw from 2 to 5, like 2 and 5.
        return firstValue <= secondValue ? Engine::Random::RangeInclusive(firstValue, secondValue)
                                         : Engine::Random::RangeInclusive(secondValue, firstValue);
    }
    bool operator==(const DuoInt&) const = default;
};

}  // namespace Korvex
