/*
 * Checks the easing functions against reference formulas computed separately in double precision.
 * One table pairs each easing type with its name and formula; a first test ties the table to the
 * enumeration, and later ones walk it to compare values at sample points and at both ends. The
 * remaining tests cover the shared function objects, the fallback for unknown types and inputs
 * outside 0 to 1. A new easing type needs a row at its own enumeration position.
 */
#include "game/gameplay/extra_components/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace Korvex::DGTween {
namespace {

// The curves written out independently, in double precision, straight from their definitions.
constexpr double kPi = 3.14159265358979323846;

// Four parabolas joined end to end. Neighbouring pieces both give 1 at 4/11, 8/11 and 9/10, so an
// input rounded to either side of a join changes the result very little. Between the first two
// joins the curve dips to 0.7 at 6/11.
double BounceOut(double p) {
    if (p < 4.0 / 11.0) {
        return 121.0 * p * p / 16.0;
    }
    if (p < 8.0 / 11.0) {
        return 363.0 / 40.0 * p * p - 99.0 / 10.0 * p + 17.0 / 5.0;
    }
    if (p < 9.0 / 10.0) {
        return 4356.0 / 361.0 * p * p - 35442.0 / 1805.0 * p + 16061.0 / 1805.0;
    }
    return 54.0 / 5.0 * p * p - 513.0 / 25.0 * p + 268.0 / 25.0;
}
// The same curve turned by half a turn, so the small bounces come first: BounceIn(0) = 1 -
// BounceOut(1) = 0.
double BounceIn(double p) {
    return 1 - BounceOut(1 - p);
}
// Leaves the 0 to 1 range on purpose of the formula: at 0.5 it gives 0.125 - 0.5 = -0.375. BackOut
// mirrors this into an overshoot, 1.375 at 0.5.
double BackCore(double f) {
    return f * f * f - f * std::sin(f * kPi);
}

// The name only labels failure messages; the type selects the function under test and the
// reference supplies the expected value.
struct Row {
    Ease::Type type;
    const char* name;
    std::function<double(double)> reference;
};

// Row order must follow the enumeration values. Two-part formulas send exactly 0.5 to the second
// branch. QuadOutIn has the same slow-fast-slow shape as the InOut rows, for example 0.125 at
// 0.25.
const Row kRows[] = {
    {Ease::Type::Linear, "Linear", [](double p) { return p; }},
    {Ease::Type::QuadIn, "QuadIn", [](double p) { return p * p; }},
    {Ease::Type::QuadOut, "QuadOut", [](double p) { return -p * (p - 2); }},
    {Ease::Type::QuadOutIn, "QuadOutIn",
     [](double p) { return p < 0.5 ? 2 * p * p : -2 * p * p + 4 * p - 1; }},
    {Ease::Type::CubicIn, "CubicIn", [](double p) { return std::pow(p, 3); }},
    {Ease::Type::CubicOut, "CubicOut", [](double p) { return std::pow(p - 1, 3) + 1; }},
    {Ease::Type::CubicInOut, "CubicInOut",
     [](double p) { return p < 0.5 ? 4 * std::pow(p, 3) : 0.5 * std::pow(2 * p - 2, 3) + 1; }},
    {Ease::Type::QuartIn, "QuartIn", [](double p) { return std::pow(p, 4); }},
    {Ease::Type::QuartOut, "QuartOut", [](double p) { return 1 - std::pow(p - 1, 4); }},
    {Ease::Type::QuartInOut, "QuartInOut",
     [](double p) { return p < 0.5 ? 8 * std::pow(p, 4) : -8 * std::pow(p - 1, 4) + 1; }},
    {Ease::Type::QuintIn, "QuintIn", [](double p) { return std::pow(p, 5); }},
    {Ease::Type::QuintOut, "QuintOut", [](double p) { return std::pow(p - 1, 5) + 1; }},
    {Ease::Type::QuintInOut, "QuintInOut",
     [](double p) { return p < 0.5 ? 16 * std::pow(p, 5) : 0.5 * std::pow(2 * p - 2, 5) + 1; }},
    {Ease::Type::SineIn, "SineIn", [](double p) { return std::sin((p - 1) * kPi / 2) + 1; }},
    {Ease::Type::SineOut, "SineOut", [](double p) { return std::sin(p * kPi / 2); }},
    {Ease::Type::SineInOut, "SineInOut", [](double p) { return 0.5 * (1 - std::cos(p * kPi)); }},
    {Ease::Type::CircIn, "CircIn", [](double p) { return 1 - std::sqrt(1 - p * p); }},
    {Ease::Type::CircOut, "CircOut", [](double p) { return std::sqrt((2 - p) * p); }},
    {Ease::Type::CircInOut, "CircInOut",
     [](double p) {
         // Both halves meet at 0.5, where each square root becomes zero.
         return p < 0.5 ? 0.5 * (1 - std::sqrt(1 - 4 * p * p))
                        : 0.5 * (std::sqrt(-(2 * p - 3) * (2 * p - 1)) + 1);
     }},
    {Ease::Type::ExpoIn, "ExpoIn", [](double p) { return p == 0 ? 0 : std::pow(2, 10 * (p - 1)); }},
    {Ease::Type::ExpoOut, "ExpoOut",
     [](double p) { return p == 1 ? 1 : 1 - std::pow(2, -10 * p); }},
    {Ease::Type::ExpoInOut, "ExpoInOut",
     [](double p) {
         // The formula alone only comes close to the ends: at 0 it would give 0.5 * 2^-10, about
         // 0.0005, which is far outside the 1e-5 tolerance.
         if (p == 0 || p == 1) {
             return p;
         }
         return p < 0.5 ? 0.5 * std::pow(2, 20 * p - 10) : 1 - 0.5 * std::pow(2, 10 - 20 * p);
     }},
    {Ease::Type::ElasticIn, "ElasticIn",
     [](double p) { return std::sin(6.5 * kPi * p) * std::pow(2, 10 * (p - 1)); }},
    {Ease::Type::ElasticOut, "ElasticOut",
     [](double p) { return std::sin(-6.5 * kPi * (p + 1)) * std::pow(2, -10 * p) + 1; }},
    {Ease::Type::ElastinInOut, "ElastinInOut",
     [](double p) {
         // At 0.5 the sine in the second branch is -1, giving 0.5 * (-1 + 2) = 0.5, the value the
         // first branch approaches.
         return p < 0.5 ? 0.5 * std::sin(6.5 * kPi * 2 * p) * std::pow(2, 10 * (2 * p - 1))
                        : 0.5 * (std::sin(-6.5 * kPi * 2 * p) * std::pow(2, -10 * (2 * p - 1)) + 2);
     }},
    {Ease::Type::BackIn, "BackIn", [](double p) { return BackCore(p); }},
    {Ease::Type::BackOut, "BackOut", [](double p) { return 1 - BackCore(1 - p); }},
    {Ease::Type::BackInOut, "BackInOut",
     [](double p) {
         // The first half dips below zero, to -0.1875 at 0.25, and the second rises above 1 by the
         // same amount at 0.75.
         return p < 0.5 ? 0.5 * BackCore(2 * p) : 0.5 * (1 - BackCore(2 - 2 * p)) + 0.5;
     }},
    {Ease::Type::BounceIn, "BounceIn", [](double p) { return BounceIn(p); }},
    {Ease::Type::BounceOut, "BounceOut", [](double p) { return BounceOut(p); }},
    {Ease::Type::BounceInOut, "BounceInOut",
     [](double p) { return p < 0.5 ? 0.5 * BounceIn(2 * p) : 0.5 * BounceOut(2 * p - 1) + 0.5; }},
};

TEST(EaseTest, EveryTypeHasARowInEnumerationOrder) {
    // Fatal on a mismatch, since the loop uses TypeCount as the bound for indexing kRows. Equal
    // counts plus matching positions mean no type is absent or listed twice.
    ASSERT_EQ(std::size(kRows), static_cast<size_t>(Ease::TypeCount));
    for (int i = 0; i < Ease::TypeCount; ++i) {
        EXPECT_EQ(static_cast<int>(kRows[i].type), i) << kRows[i].name;
    }
}

TEST(EaseTest, EveryCurveMatchesItsFormula) {
    // Ends, middles and the points where piecewise curves switch branch.
    const float points[] = {0.0f,  0.1f,         0.25f,        0.3f,  0.5f, 0.6f,
                            0.75f, 0.8f,         0.9f,         0.95f, 1.0f, 0.49f,
                            0.51f, 4.0f / 11.0f, 8.0f / 11.0f, 0.2f,  0.05f};
    for (const Row& row : kRows) {
        for (float p : points) {
            // The float is widened rather than the decimal retyped, so both sides see the same
            // input; 0.1f and 0.1 are different numbers.
            const double expected = row.reference(static_cast<double>(p));
            EXPECT_NEAR(Ease::Interpolate(p, row.type), expected, 1e-5) << row.name << " at " << p;
            // Exact equality: the function object and the static call must agree to the last bit,
            // not just within tolerance.
            EXPECT_EQ(Ease::GetFunction(row.type)->Interpolate(p), Ease::Interpolate(p, row.type));
        }
    }
}

TEST(EaseTest, CurvesThatStartAtZeroAndEndAtOneDoSo) {
    for (const Row& row : kRows) {
        EXPECT_NEAR(Ease::Interpolate(0.0f, row.type), 0.0f, 1e-5) << row.name;
        EXPECT_NEAR(Ease::Interpolate(1.0f, row.type), 1.0f, 1e-5) << row.name;
    }
    // The exact ends that the exponential curves special-case.
    EXPECT_EQ(Ease::Interpolate(0.0f, Ease::Type::ExpoIn), 0.0f);
    // Without the special case this would be 1 - 2^-10, about 0.999.
    EXPECT_EQ(Ease::Interpolate(1.0f, Ease::Type::ExpoOut), 1.0f);
    EXPECT_EQ(Ease::Interpolate(1.0f, Ease::Type::ExpoInOut), 1.0f);
}

TEST(EaseTest, OneSharedFunctionPerTypeAndLinearForUnknownTypes) {
    // Compares addresses, so a function that built a new object on each call would fail here.
    EXPECT_EQ(Ease::GetFunction(Ease::Type::QuadIn).get(),
              Ease::GetFunction(Ease::Type::QuadIn).get());
    EXPECT_NE(Ease::GetFunction(Ease::Type::QuadIn).get(),
              Ease::GetFunction(Ease::Type::QuadOut).get());
    // The table holds 31 rows, numbered 0 to 30, so 31 is the first value past the last type.
    // Adding a type would make it valid and this check would need a higher number.
    EXPECT_EQ(Ease::GetFunction(static_cast<Ease::Type>(31)).get(),
              Ease::GetFunction(Ease::Type::Linear).get());
}

TEST(EaseTest, InputsOutsideTheUnitRangeAreNotClamped) {
    // Clamping to 1 would give 1 here instead of 2 * 2 = 4, so callers must limit progress
    // themselves if they need to stay within the curve.
    EXPECT_FLOAT_EQ(Ease::Interpolate(2.0f, Ease::Type::QuadIn), 4.0f);
    EXPECT_FLOAT_EQ(Ease::Interpolate(-1.0f, Ease::Type::Linear), -1.0f);
}

}  // namespace
}  // namespace Korvex::DGTween
