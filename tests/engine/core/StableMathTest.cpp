/*
 * Measures the StableMath functions against the C library's double results and checks exact
 * values, special values and rotations. Inputs builds the arguments, UlpError turns a result and
 * its wanted value into an error in float spacings, and the accuracy tests keep the worst error,
 * which may be 1.0 at most. The double results can serve as exact because their own error is tiny
 * beside a float's spacing. The rotation tests compare with glm and with turns of a known angle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/StableMath.h"
#include "engine/core/StableRotation.h"

namespace {

using Engine::StableMath;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Copies the bytes, since reading an integer through a float pointer would break the aliasing
// rules.
float FloatFromBits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// How far `got` is from the exact `want`, in units of the float spacing at `want`.
double UlpError(float got, double want) {
    // The spacing is taken upwards from the nearest float, so at a power of two the larger gap
    // counts: at 1.0 the unit is 2^-23, though the floats just below are 2^-24 apart.
    const float near = static_cast<float>(want);
    const double magnitude = std::fabs(static_cast<double>(near));
    // For a `want` that rounds to 0 the next float up is 2^-149, the smallest subnormal, so
    // results that underflow still have a unit to be measured in.
    double ulp =
        static_cast<double>(std::nextafter(static_cast<float>(magnitude), kInf)) - magnitude;
    // Above FLT_MAX comes infinity, so the difference is not finite there. Floats from 2^127 up
    // are 2^(127-23) = 2^104 apart.
    if (ulp == 0.0 || !std::isfinite(ulp)) {
        ulp = std::ldexp(1.0, 104);  // FLT_MAX's spacing
    }
    return std::fabs(static_cast<double>(got) - want) / ulp;
}

// Every value from `from` to `to` in `count` even steps, and every `stride`th float bit pattern
// with a magnitude in [low, high] (both signs when `signs`): the wide sweep catches a bad range
// reduction, the even one the places people use.
std::vector<float> Inputs(double from, double to, int count, float low, float high,
                          uint32_t stride = 9973, bool signs = true) {
    std::vector<float> out;
    // Both ends are included, so this gives count + 1 values: -20 to 20 in 200000 steps is one
    // every 0.0002.
    for (int i = 0; i <= count; ++i) {
        out.push_back(static_cast<float>(from + (to - from) * i / count));
    }
    uint32_t first;
    uint32_t last;
    std::memcpy(&first, &low, sizeof first);
    std::memcpy(&last, &high, sizeof last);
    // The bit patterns of positive floats rise with their value, so equal strides give each power
    // of two about the same number of samples: 2^23 / 9973 is some 841. `low` and `high` must be
    // positive for that. The second condition ends the loop if the unsigned sum wraps around.
    for (uint32_t b = first; b <= last && b >= first; b += stride) {
        out.push_back(FloatFromBits(b));
        if (signs) {
            out.push_back(-FloatFromBits(b));
        }
    }
    return out;
}

// `exact` gets the float argument widened to double, which changes nothing in it, so both
// functions see the same number.
struct Accuracy {
    const char* name;
    std::function<float(float)> stable;
    std::function<double(double)> exact;
    std::vector<float> inputs;
};

TEST(StableMathTest, OneArgumentFunctionsAreWithinAnUlpOfTheExactValue) {
    // Each range keeps to where the function has a finite result. e^88 is about 1.65e38, still
    // below FLT_MAX at 3.4e38, and exp2 stops short of 2^128. The arc functions end at 1 and use a
    // finer stride, and the logarithms leave out negative arguments.
    const std::vector<Accuracy> cases = {
        {"sin", StableMath::Sin, [](double x) { return std::sin(x); },
         Inputs(-20.0, 20.0, 200000, 1e-30f, 3e38f)},
        {"cos", StableMath::Cos, [](double x) { return std::cos(x); },
         Inputs(-20.0, 20.0, 200000, 1e-30f, 3e38f)},
        {"tan", StableMath::Tan, [](double x) { return std::tan(x); },
         Inputs(-20.0, 20.0, 200000, 1e-30f, 3e38f)},
        {"asin", StableMath::Asin, [](double x) { return std::asin(x); },
         Inputs(-1.0, 1.0, 200000, 1e-30f, 1.0f, 997)},
        {"acos", StableMath::Acos, [](double x) { return std::acos(x); },
         Inputs(-1.0, 1.0, 200000, 1e-30f, 1.0f, 997)},
        {"atan", StableMath::Atan, [](double x) { return std::atan(x); },
         Inputs(-50.0, 50.0, 200000, 1e-38f, 3e38f)},
        {"exp", StableMath::Exp, [](double x) { return std::exp(x); },
         Inputs(-103.0, 88.0, 200000, 1e-30f, 87.0f)},
        {"exp2", StableMath::Exp2, [](double x) { return std::exp2(x); },
         Inputs(-149.0, 127.9, 200000, 1e-30f, 127.0f)},
        {"log", StableMath::Log, [](double x) { return std::log(x); },
         Inputs(0.001, 100.0, 200000, 1e-45f, 3e38f, 9973, false)},
        {"log2", StableMath::Log2, [](double x) { return std::log2(x); },
         Inputs(0.001, 100.0, 200000, 1e-45f, 3e38f, 9973, false)},
        {"cbrt", StableMath::Cbrt, [](double x) { return std::cbrt(x); },
         Inputs(-100.0, 100.0, 200000, 1e-45f, 3e38f)},
    };
    for (const Accuracy& c : cases) {
        double worst = 0.0;
        float worstAt = 0.0f;
        for (const float x : c.inputs) {
            const double error = UlpError(c.stable(x), c.exact(static_cast<double>(x)));
            if (error > worst) {
                worst = error;
                worstAt = x;
            }
        }
        // Goes into the test report even when the check passes, so a loss of accuracy below the
        // limit can be seen too.
        RecordProperty(std::string("max_ulp_") + c.name, std::to_string(worst));
        EXPECT_LE(worst, 1.0) << c.name << " at " << worstAt;
    }
}

TEST(StableMathTest, TwoArgumentFunctionsAreWithinAnUlpOfTheExactValue) {
    // Every value is paired with every other, and some 2500 of them already make over 6 million
    // pairs, hence the much wider stride.
    std::vector<float> values = Inputs(-10.0, 10.0, 400, 1e-38f, 3e38f, 2000003);
    double worstAtan2 = 0.0;
    for (const float y : values) {
        for (const float x : values) {
            worstAtan2 = std::max(
                worstAtan2, UlpError(StableMath::Atan2(y, x), std::atan2(double(y), double(x))));
        }
    }
    RecordProperty("max_ulp_atan2", std::to_string(worstAtan2));
    EXPECT_LE(worstAtan2, 1.0);

    // Powers with a finite, normal result: the easing curves' bases and exponents, and more.
    double worstPow = 0.0;
    for (const float x : Inputs(0.0, 30.0, 3000, 1e-6f, 1e6f, 1000003, false)) {
        for (const float y : Inputs(-12.0, 12.0, 480, 0.1f, 10.0f, 2000003)) {
            const double want = std::pow(double(x), double(y));
            // Near and below the smallest normal float, about 1.18e-38, the spacing no longer
            // shrinks with the value. The bounds also drop a base of 0, whose power is 0 or
            // infinite for any exponent but 0.
            if (want < 1e-37 || want > 1e38) {
                continue;
            }
            worstPow = std::max(worstPow, UlpError(StableMath::Pow(x, y), want));
        }
    }
    // A negative base has a real power only for whole exponents, so these are stepped as integers.
    // The sign must follow odd and even: (-2)^3 is -8, (-2)^2 is 4.
    for (const float x : {-3.5f, -2.0f, -1.25f, -0.5f}) {
        for (int y = -9; y <= 9; ++y) {
            worstPow = std::max(
                worstPow, UlpError(StableMath::Pow(x, float(y)), std::pow(double(x), double(y))));
        }
    }
    RecordProperty("max_ulp_pow", std::to_string(worstPow));
    EXPECT_LE(worstPow, 1.0);
}

// Compared without a tolerance. Except for the angle pi/4, the true results here are numbers a
// float or double can hold, so rounding is no excuse for a difference.
TEST(StableMathTest, ExactCasesComeOutExact) {
    EXPECT_EQ(StableMath::Pow(3.0f, 2.0f), 9.0f);
    EXPECT_EQ(StableMath::Pow(0.5f, 3.0f), 0.125f);
    EXPECT_EQ(StableMath::Pow(2.0f, -10.0f), 1.0f / 1024.0f);
    EXPECT_EQ(StableMath::Exp2(10.0f), 1024.0f);
    EXPECT_EQ(StableMath::Log2(0.25f), -2.0f);
    EXPECT_EQ(StableMath::Cbrt(27.0f), 3.0f);
    EXPECT_EQ(StableMath::Cbrt(-0.125f), -0.5f);
    EXPECT_EQ(StableMath::Exp(0.0f), 1.0f);
    EXPECT_EQ(StableMath::Log(1.0f), 0.0f);
    EXPECT_EQ(StableMath::Cos(0.0f), 1.0f);
    EXPECT_EQ(StableMath::Acos(1.0f), 0.0f);
    // pi/4 itself has no exact float; the nearest one is expected.
    EXPECT_EQ(StableMath::Atan2(1.0f, 1.0f), static_cast<float>(M_PI / 4));
    EXPECT_EQ(StableMath::PowInt(1.5, 10), 57.6650390625);  // 3^10 / 2^10, exact
    // A negative exponent gives the reciprocal: 1 / 2^3.
    EXPECT_EQ(StableMath::PowInt(2.0, -3), 0.125);
    EXPECT_EQ(StableMath::PowInt(7.0, 0), 1.0);
}

// What the C library answers for the edges; the signs of zeros matter (atan2 of a -0).
TEST(StableMathTest, SpecialValuesFollowTheCLibrary) {
    // The pointer types select the float or double overload by themselves, so the library
    // functions can be listed without lambdas.
    struct One {
        const char* name;
        float (*f)(float);
        double (*c)(double);
    };
    const One ones[] = {
        {"sin", StableMath::Sin, std::sin},    {"cos", StableMath::Cos, std::cos},
        {"tan", StableMath::Tan, std::tan},    {"asin", StableMath::Asin, std::asin},
        {"acos", StableMath::Acos, std::acos}, {"atan", StableMath::Atan, std::atan},
        {"exp", StableMath::Exp, std::exp},    {"exp2", StableMath::Exp2, std::exp2},
        {"log", StableMath::Log, std::log},    {"log2", StableMath::Log2, std::log2},
        {"cbrt", StableMath::Cbrt, std::cbrt},
    };
    // The larger numbers sit just past a limit: e^89 and 2^128 exceed FLT_MAX, while e^-104 and
    // 2^-150 round to 0 as floats. 1.5 is outside the domain of asin and acos, and 1e-40 is
    // subnormal.
    const float edges[] = {0.0f,  -0.0f,  kInf,   -kInf,   kNaN,   1.0f,    -1.0f,
                           1.5f,  -1.5f,  1e-45f, -1e-45f, 1e-40f, 3.4e38f, -3.4e38f,
                           200.f, -200.f, 89.0f,  -104.0f, 128.0f, -150.0f, 1e-7f};
    for (const One& one : ones) {
        for (const float x : edges) {
            const float got = one.f(x);
            const float want = static_cast<float>(one.c(static_cast<double>(x)));
            const std::string where = std::string(one.name) + "(" + std::to_string(x) + ")";
            // NaN equals nothing, not even itself, so it has to be handled before any comparison.
            if (std::isnan(want)) {
                EXPECT_TRUE(std::isnan(got)) << where << " = " << got;
                continue;
            }
            if (std::isinf(want) || want == 0.0f) {
                EXPECT_EQ(got, want) << where;
                // 0.0 == -0.0 holds, so the line above would accept a zero of the wrong sign.
                EXPECT_EQ(std::signbit(got), std::signbit(want)) << where;
                continue;
            }
            // Measured from the double result rather than from `want`, whose rounding would blur
            // the error.
            EXPECT_LE(UlpError(got, one.c(static_cast<double>(x))), 1.0) << where << " = " << got;
        }
    }

    const float twos[] = {0.0f,  -0.0f, kInf,  -kInf, kNaN,  1.0f,
                          -1.0f, 2.0f,  -2.0f, 0.5f,  -3.0f, 2.5f};
    // All 144 ordered pairs, since neither function is symmetric in its arguments.
    for (const float a : twos) {
        for (const float b : twos) {
            const std::string where = std::to_string(a) + ", " + std::to_string(b);
            const float atan2 = StableMath::Atan2(a, b);
            const float wantAtan2 = static_cast<float>(std::atan2(double(a), double(b)));
            const float pow = StableMath::Pow(a, b);
            const float wantPow = static_cast<float>(std::pow(double(a), double(b)));
            for (const auto& [got, want, name] :
                 {std::tuple{atan2, wantAtan2, "atan2"}, std::tuple{pow, wantPow, "pow"}}) {
                if (std::isnan(want)) {
                    EXPECT_TRUE(std::isnan(got)) << name << "(" << where << ") = " << got;
                } else {
                    // Stricter than the sweeps: here even ordinary results such as pow(2, 2.5)
                    // must equal the rounded library value exactly.
                    EXPECT_EQ(got, want) << name << "(" << where << ")";
                    EXPECT_EQ(std::signbit(got), std::signbit(want)) << name << "(" << where << ")";
                }
            }
        }
    }
}

TEST(StableRotationTest, AngleAxisTurnsAsTheTextbookFormula) {
    for (const float degrees : {0.0f, 30.0f, 90.0f, 180.0f, -135.0f, 720.0f}) {
        const glm::vec3 axis = glm::normalize(glm::vec3(0.3f, -1.0f, 0.5f));
        const glm::quat q = Engine::StableRotation::AngleAxis(glm::radians(degrees), axis);
        const glm::quat want = glm::angleAxis(glm::radians(degrees), axis);
        // Compared part by part, which also fixes the sign: q and -q turn alike but would fail
        // here. The parts use half the angle, so 720 degrees gives w = cos(360) = 1.
        EXPECT_NEAR(q.w, want.w, 1e-6f) << degrees;
        EXPECT_NEAR(q.x, want.x, 1e-6f) << degrees;
        EXPECT_NEAR(q.y, want.y, 1e-6f) << degrees;
        EXPECT_NEAR(q.z, want.z, 1e-6f) << degrees;
    }
}

TEST(StableRotationTest, SlerpKeepsAnEvenSpeedAndTakesTheShortWay) {
    using Engine::StableRotation;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::quat a = StableRotation::AngleAxis(0.0f, up);
    const glm::quat b = StableRotation::AngleAxis(glm::radians(120.0f), up);
    for (const float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
        const glm::quat q = StableRotation::Slerp(a, b, t);
        const glm::quat want = StableRotation::AngleAxis(glm::radians(120.0f * t), up);
        // The dot product of unit quaternions is 1 only where they agree. At t = 0.25 the turn
        // must be 0.25 * 120 = 30 degrees, which blending without regard to the angle would miss.
        EXPECT_NEAR(glm::dot(q, want), 1.0f, 1e-6f) << t;
    }
    // -b is b: the way from a to -b is still the 120-degree one, not 240.
    const glm::quat half = StableRotation::Slerp(a, -b, 0.5f);
    // The halfway turn may come out as q or -q, which are the same rotation, so only the size of
    // the dot product counts. The long way would end at a different turn and fail.
    EXPECT_NEAR(std::fabs(glm::dot(half, StableRotation::AngleAxis(glm::radians(60.0f), up))), 1.0f,
                1e-6f);
    // Equal rotations: no division by a vanishing sine.
    const glm::quat same = StableRotation::Slerp(b, b, 0.3f);
    EXPECT_FALSE(std::isnan(same.w));
    EXPECT_NEAR(glm::dot(same, b), 1.0f, 1e-6f);
}

}  // namespace
