#pragma once
#include <cstdint>

// Counts heap allocations made anywhere in the benchmark binary (its global operator new is
// replaced in AllocCounter.cpp). Read the count before and after the measured work.
class AllocCounter {
  public:
    static uint64_t Count();
};
