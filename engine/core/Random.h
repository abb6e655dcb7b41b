#pragma once
#include <cstdint>

namespace Engine {

// The game's one random source, seeded once (--seed). Its own distributions, so a seed gives
// the same sequence with every standard library.
class Random {
  public:
    static void Seed(uint64_t seed);
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform in [min, max), the top excluded; returns min when max <= min.
    static int Range(int min, int max);
    // Uniform in [min, max], both ends included, for any two ints (the same draws as
    // Range(min, max + 1) where max + 1 fits); returns min when max < min.
    static int RangeInclusive(int min, int max);
    // Uniform in [0, 1], both ends included.
    static float Value();
    static uint32_t NextUInt();
    // The generator's whole state in one number: equal after equal draws from equal seeds.
    static uint64_t Fingerprint();
};

}  // namespace Engine
