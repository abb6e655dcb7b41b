/*
 * Checks that a curve hits its keys exactly, runs straight or eased between them depending on how
 * it was built, and holds its end values outside them.
 */
#include "engine/media/Curve.h"

#include <gtest/gtest.h>

namespace {

TEST(Curve, ALinearCurveIsStraightBetweenItsKeysAndExactOnThem) {
    // The first key carries 9, 9 as its last two numbers, yet halfway to the next key 0.5 is
    // expected, so Linear must not let them bend the line.
    const Engine::Curve curve =
        Engine::Curve::Linear({{0, 0, 9, 9}, {2, 1, 0, 0}, {3, 3, 0, 0}, {5, 4, 0, 0}});
    EXPECT_FLOAT_EQ(curve.ValueAt(1.0f), 0.5f);
    EXPECT_FLOAT_EQ(curve.ValueAt(2.5f), 2.0f);
    EXPECT_FLOAT_EQ(curve.ValueAt(4.0f), 3.5f);
    for (const auto& key : curve.Keys()) {
        EXPECT_EQ(curve.ValueAt(key.time), key.value);
    }
    // Every whole level of a line through the origin reads as itself.
    const Engine::Curve line = Engine::Curve::Linear({{0, 0, 0, 0}, {5, 5, 0, 0}});
    for (int level = 0; level <= 5; ++level) {
        EXPECT_EQ(line.ValueAt(static_cast<float>(level)), static_cast<float>(level));
    }
    // Outside the keys it holds the ends.
    EXPECT_EQ(curve.ValueAt(-1.0f), 0.0f);
    EXPECT_EQ(curve.ValueAt(9.0f), 4.0f);
}

TEST(Curve, FlatTangentsEaseBetweenKeys) {
    const Engine::Curve curve({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(curve.ValueAt(0.5f), 0.5f);
    // Leaving the first key with slope 0, the curve lags behind the straight line, which would
    // read 0.25 here.
    EXPECT_LT(curve.ValueAt(0.25f), 0.25f);
}

}  // namespace
