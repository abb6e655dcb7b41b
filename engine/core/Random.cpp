#include "engine/core/Random.h"

#include "engine/core/ProcessReset.h"

namespace Engine {

namespace {
// xoshiro128** seeded through splitmix64: small, fast and fully specified.
struct State {
    uint32_t s[4];
};

State& Generator() {
    static State state = [] {
        State st{};
        return st;
    }();
    return state;
}

bool& Seeded() {
    static bool seeded = false;
    return seeded;
}

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
}  // namespace

void Random::Seed(uint64_t seed) {
    State& st = Generator();
    uint64_t x = seed;
    uint64_t a = SplitMix(x);
    uint64_t b = SplitMix(x);
    st.s[0] = static_cast<uint32_t>(a);
    st.s[1] = static_cast<uint32_t>(a >> 32);
    st.s[2] = static_cast<uint32_t>(b);
    st.s[3] = static_cast<uint32_t>(b >> 32);
    Seeded() = true;
}

uint64_t Random::Fingerprint() {
    const State& st = Generator();
    return (static_cast<uint64_t>(st.s[0] ^ st.s[2]) << 32) | (st.s[1] ^ Rotl(st.s[3], 16));
}

uint32_t Random::NextUInt() {
    if (!Seeded()) {
        Seed(0);
    }
    uint32_t* s = Generator().s;
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    float v = min + (max - min) * Value();
    // Keep the result inside the range whatever the rounding did.
    if (min <= max) {
        v = v < min ? min : (v > max ? max : v);
    }
    return v;
}

namespace {
// Uniform in [min, min + span): the top 32 bits of a 32 x 33-bit product, so span may be 2^32.
int Pick(int min, uint64_t span) {
    const uint64_t pick = (static_cast<uint64_t>(Random::NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(pick));
}
}  // namespace

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    return Pick(min, static_cast<uint64_t>(static_cast<int64_t>(max) - min));
}

int Random::RangeInclusive(int min, int max) {
    if (max < min) {
        return min;
    }
    return Pick(min, static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1);
}

namespace {

// A fresh process's state, for tests (see ProcessReset).
const ProcessReset kReset("Random", ProcessReset::Stage::Services, [] { Random::Seed(0); });

}  // namespace

}  // namespace Engine
