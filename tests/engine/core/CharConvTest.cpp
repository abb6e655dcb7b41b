/*
 * Holds the engine's own float formatting and parsing against std::to_chars and std::from_chars.
 * Ours and Standard turn the same value into text, one through ShortestToChars and the other
 * through the library, so the writing test compares two strings. It feeds them chosen edge values,
 * random bit patterns and numbers with two decimals. The parsing test compares error, end pointer
 * and value for short texts.
 */
#include "engine/core/CharConv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

using Engine::CharConvDetail::ParseFloating;
using Engine::CharConvDetail::ShortestToChars;

// The value arrives as a double even when it was a float, so `single` has to say which digits are
// enough. 0.1f widened reads 0.10000000149011612 as a double, but 0.1 is the shortest text for the
// float.
std::string Ours(double value, bool single) {
    char buffer[64];
    const auto [end, ec] = ShortestToChars(buffer, buffer + sizeof buffer, value, single);
    EXPECT_EQ(ec, std::errc());
    return std::string(buffer, end);
}

// T picks the std::to_chars overload, so a float must come in as a float to get the float's
// shortest text.
template <class T>
std::string Standard(T value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// The browser build's own conversion must write what the standard one writes, or a float in a
// save, a report or a replay would read differently there.
TEST(CharConv, OurShortestTextIsTheStandardOnesForEveryKindOfValue) {
    const double doubles[] = {0.0,  -0.0,  1.0,       0.1,
                              1.5,  -2.25, 100000.0,  123456789.0,
                              1e21, 1e-7,  5e-324,    1.7976931348623157e308,
                              0.3,  1e16,  12345.678, std::numeric_limits<double>::infinity()};
    for (double d : doubles) {
        EXPECT_EQ(Ours(d, false), Standard(d)) << d;
        const float f = static_cast<float>(d);
        EXPECT_EQ(Ours(f, true), Standard(f)) << f;
    }
    // A fixed seed, so a failure repeats, and the bits in the message rebuild the value.
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) {
            ASSERT_EQ(Ours(d, false), Standard(d)) << "bits " << bits;
        }
        const uint32_t fbits = static_cast<uint32_t>(bits >> 16);
        float f;
        std::memcpy(&f, &fbits, sizeof f);
        if (std::isfinite(f)) {
            ASSERT_EQ(Ours(f, true), Standard(f)) << "bits " << fbits;
        }
        // Numbers as the game writes them: a few decimals.
        const float game =
            static_cast<float>(static_cast<int64_t>(bits % 2000000) - 1000000) / 100.0f;
        // The remainder less 1000000 runs from -1000000 to 999999, so these are hundredths from
        // -10000 to 9999.99.
        ASSERT_EQ(Ours(game, true), Standard(game));
    }
}

TEST(CharConv, OurParsingReadsWhatTheStandardOneReadsAndRefusesTheSame) {
    // `used` is compared only where `ok` is true; for a refused text the end pointer just has to
    // match the standard one.
    struct Case {
        const char* text;
        bool ok;
        size_t used;
    };
    const Case cases[] = {{"1.5", true, 3},    {"-0.25x", true, 5}, {"1e3", true, 3},
                          {"+1", false, 0},    {" 1", false, 0},    {"", false, 0},
                          {"abc", false, 0},   {"0x10", true, 1},   {".5", true, 2},
                          {"1e999", false, 5}, {"inf", true, 3}};
    for (const Case& c : cases) {
        // None of the accepted texts yields -7, so a parser that reports success without writing a
        // value is caught.
        double ours = -7;
        const auto mine = ParseFloating(c.text, c.text + std::strlen(c.text), ours, false);
        double theirs = -7;
        const auto standard = std::from_chars(c.text, c.text + std::strlen(c.text), theirs);
        EXPECT_EQ(mine.ec == std::errc(), c.ok) << c.text;
        EXPECT_EQ(standard.ec == std::errc(), c.ok) << c.text;
        EXPECT_EQ(mine.ptr - c.text, standard.ptr - c.text) << c.text;
        if (c.ok) {
            EXPECT_EQ(ours, theirs) << c.text;
            EXPECT_EQ(static_cast<size_t>(mine.ptr - c.text), c.used) << c.text;
        }
    }
}

}  // namespace
