#include "engine/core/StableMath.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

// Only exactly rounded operations below: + - * /, sqrt, floor, fabs, copysign and integer work.
// Every series is a plain Taylor series in double, taken far enough that its error is some
// thousand times below a float's half ulp.

namespace Engine {

namespace {

constexpr double kPi = 0x1.921fb54442d18p+1;
constexpr double kHalfPi = 0x1.921fb54442d18p+0;
constexpr double kQuarterPi = 0x1.921fb54442d18p-1;
constexpr double kThreeQuarterPi = 0x1.2d97c7f3321d2p+1;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kLn2 = 0x1.62e42fefa39efp-1;
constexpr double kLog2E = 0x1.71547652b82fep+0;
constexpr double kSqrt2 = 0x1.6a09e667f3bcdp+0;
// pi/2 in three pieces; the first two have 33 significant bits, so k times either is exact for
// any k below 2^20.
constexpr double kHalfPi1 = 0x1.921fb544p+0;
constexpr double kHalfPi2 = 0x1.0b4611a6p-34;
constexpr double kHalfPi3 = 0x1.3198a2e037073p-69;
// The first 320 bits of 2/pi after the point, for reducing huge arguments exactly.
constexpr uint32_t kTwoOverPiBits[] = {0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599,
                                       0x3C439041, 0xFE5163AB, 0xDEBBC561, 0xB7246E3A, 0x424DD2E0};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Beyond these exponents a float result is infinite or zero for certain.
constexpr double kExp2Limit = 200.0;

uint32_t BitsOf(float x) {
    uint32_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

uint64_t BitsOf(double x) {
    uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

double FromBits(uint64_t b) {
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

// 2^n for n well inside double's normal range.
double TwoTo(int n) {
    return FromBits(static_cast<uint64_t>(n + 1023) << 52);
}

// x = r + quadrant * pi/2 with |r| <= pi/4 (a hair more from rounding).
struct Reduced {
    double r;
    int quadrant;
};

Reduced ReduceHalfPi(float x) {
    const double d = x;
    const double a = std::fabs(d);
    if (a <= kQuarterPi) {
        return {d, 0};
    }
    if (a < 0x1p20) {
        const double k = std::floor(d * kTwoOverPi + 0.5);
        const double r = ((d - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
        return {r, static_cast<int>(static_cast<int64_t>(k) & 3)};
    }
    // Huge: |x| = m * 2^e exactly; multiply m by the bits of 2/pi that can land between 4 and
    // 2^-70 (the higher ones make multiples of 4, the lower ones cannot matter).
    const uint32_t bits = BitsOf(x);
    const uint32_t m = (bits & 0x7FFFFFu) | 0x800000u;
    const int e = static_cast<int>((bits >> 23) & 0xFFu) - 150;
    const int first = e - 1 > 1 ? e - 1 : 1;  // bit 1 is the first after the point
    const int offset = first - 1;
    const int word = offset / 32;
    const int shift = offset % 32;
    uint32_t w[3];
    for (int j = 0; j < 3; ++j) {
        const uint32_t high = kTwoOverPiBits[word + j];
        const uint32_t low = kTwoOverPiBits[word + j + 1];
        w[j] = shift == 0 ? high : (high << shift) | (low >> (32 - shift));
    }
    // m * W, 120 bits, with `s` bits after the point (94 <= s <= 99).
    const uint64_t p2 = static_cast<uint64_t>(m) * w[2];
    const uint64_t p1 = static_cast<uint64_t>(m) * w[1] + (p2 >> 32);
    const uint64_t p0 = static_cast<uint64_t>(m) * w[0] + (p1 >> 32);
    const uint64_t hi = p0;
    const uint64_t lo = (p1 << 32) | (p2 & 0xFFFFFFFFu);
    const int s = first + 95 - e;
    const int fractionHigh = s - 64;
    int quadrant = static_cast<int>((hi >> fractionHigh) & 3u);
    const uint64_t mask = (uint64_t{1} << fractionHigh) - 1;
    double fraction =
        static_cast<double>(hi & mask) * TwoTo(-fractionHigh) + static_cast<double>(lo) * TwoTo(-s);
    if (fraction >= 0.5) {
        fraction -= 1.0;
        quadrant = (quadrant + 1) & 3;
    }
    double r = fraction * kHalfPi;
    if (d < 0) {
        r = -r;
        quadrant = (4 - quadrant) & 3;
    }
    return {r, quadrant};
}

// sin and cos for |r| <= pi/4: Taylor to r^15 and r^16.
double SinKernel(double r) {
    const double z = r * r;
    const double p =
        -1.0 / 6.0 +
        z * (1.0 / 120.0 +
             z * (-1.0 / 5040.0 + z * (1.0 / 362880.0 + z * (-1.0 / 39916800.0 +
                                                             z * (1.0 / 6227020800.0 +
                                                                  z * (-1.0 / 1307674368000.0))))));
    return r + r * z * p;
}

double CosKernel(double r) {
    const double z = r * r;
    const double p =
        -1.0 / 2.0 +
        z * (1.0 / 24.0 +
             z * (-1.0 / 720.0 +
                  z * (1.0 / 40320.0 +
                       z * (-1.0 / 3628800.0 +
                            z * (1.0 / 479001600.0 +
                                 z * (-1.0 / 87178291200.0 + z * (1.0 / 20922789888000.0)))))));
    return 1.0 + z * p;
}

// atan for t >= 0 (or NaN): folded into [0, 1], halved twice (atan t = 2 atan(t / (1 +
// sqrt(1 + t^2)))) to below tan(pi/16), then Taylor to u^23.
double AtanKernel(double t) {
    if (!(t == t)) {
        return t;
    }
    const bool folded = t > 1.0;
    if (folded) {
        t = 1.0 / t;
    }
    double u = t / (1.0 + std::sqrt(1.0 + t * t));
    u = u / (1.0 + std::sqrt(1.0 + u * u));
    const double z = u * u;
    double p = -1.0 / 23.0;
    for (int k = 21; k >= 1; k -= 2) {
        p = (k % 4 == 1 ? 1.0 : -1.0) / k + z * p;
    }
    const double a = 4.0 * (u * p);
    return folded ? kHalfPi - a : a;
}

// 2^y for |y| <= kExp2Limit: 2^n times e^(f ln 2), |f| <= 1/2, Taylor to z^13.
double Exp2Kernel(double y) {
    const double n = std::floor(y + 0.5);
    const double z = (y - n) * kLn2;
    double p = 1.0 / 6227020800.0;  // 1/13!
    double factorial = 6227020800.0;
    for (int k = 12; k >= 1; --k) {
        factorial /= (k + 1);
        p = 1.0 / factorial + z * p;
    }
    return (1.0 + z * p) * TwoTo(static_cast<int>(n));
}

// a = 2^e * m, m in [sqrt(1/2), sqrt(2)), for a positive finite double from a float; ln m by
// ln m = 2 atanh s, s = (m - 1) / (m + 1), Taylor to s^23.
struct Logarithm {
    int e;
    double lnM;
};

Logarithm LogKernel(double a) {
    const uint64_t bits = BitsOf(a);
    int e = static_cast<int>((bits >> 52) & 0x7FFu) - 1023;
    double m = FromBits((bits & 0x000FFFFFFFFFFFFFull) | (uint64_t{1023} << 52));
    if (m > kSqrt2) {
        m *= 0.5;
        ++e;
    }
    const double s = (m - 1.0) / (m + 1.0);
    const double z = s * s;
    double p = 1.0 / 23.0;
    for (int k = 21; k >= 1; k -= 2) {
        p = 1.0 / k + z * p;
    }
    return {e, 2.0 * s * p};
}

float FromExponent(double t) {
    if (t > kExp2Limit) {
        return std::numeric_limits<float>::infinity();
    }
    if (t < -kExp2Limit) {
        return 0.0f;
    }
    return static_cast<float>(Exp2Kernel(t));
}

bool IsOddInteger(float y) {
    // Floats from 2^24 up are all even.
    return std::fabs(y) < 0x1p24f && std::floor(y) == y && (static_cast<int64_t>(y) & 1) != 0;
}

}  // namespace

float StableMath::Sin(float x) {
    if (std::fabs(x) < 0x1p-12f) {
        return x;  // x^3/6 is below half an ulp; keeps -0 and the subnormals
    }
    if (!std::isfinite(x)) {
        return kNaN;
    }
    const Reduced red = ReduceHalfPi(x);
    switch (red.quadrant) {
        case 0:
            return static_cast<float>(SinKernel(red.r));
        case 1:
            return static_cast<float>(CosKernel(red.r));
        case 2:
            return static_cast<float>(-SinKernel(red.r));
        default:
            return static_cast<float>(-CosKernel(red.r));
    }
}

float StableMath::Cos(float x) {
    if (!std::isfinite(x)) {
        return kNaN;
    }
    const Reduced red = ReduceHalfPi(x);
    switch (red.quadrant) {
        case 0:
            return static_cast<float>(CosKernel(red.r));
        case 1:
            return static_cast<float>(-SinKernel(red.r));
        case 2:
            return static_cast<float>(-CosKernel(red.r));
        default:
            return static_cast<float>(SinKernel(red.r));
    }
}

float StableMath::Tan(float x) {
    if (std::fabs(x) < 0x1p-12f) {
        return x;
    }
    if (!std::isfinite(x)) {
        return kNaN;
    }
    const Reduced red = ReduceHalfPi(x);
    const double s = SinKernel(red.r);
    const double c = CosKernel(red.r);
    return static_cast<float>((red.quadrant & 1) == 0 ? s / c : -c / s);
}

float StableMath::Asin(float x) {
    if (std::fabs(x) < 0x1p-12f) {
        return x;
    }
    if (!(std::fabs(x) <= 1.0f)) {
        return kNaN;
    }
    const double a = std::fabs(static_cast<double>(x));
    const double r = AtanKernel(a / std::sqrt((1.0 - a) * (1.0 + a)));
    return static_cast<float>(std::copysign(r, static_cast<double>(x)));
}

float StableMath::Acos(float x) {
    if (!(std::fabs(x) <= 1.0f)) {
        return kNaN;
    }
    const double d = x;
    const double a = AtanKernel(std::sqrt((1.0 - d) * (1.0 + d)) / std::fabs(d));
    return static_cast<float>(d < 0 ? kPi - a : a);
}

float StableMath::Atan(float x) {
    if (std::fabs(x) < 0x1p-12f) {
        return x;
    }
    const double d = x;
    return static_cast<float>(std::copysign(AtanKernel(std::fabs(d)), d));
}

float StableMath::Atan2(float y, float x) {
    if (std::isnan(x) || std::isnan(y)) {
        return x + y;
    }
    const double dy = y;
    const double dx = x;
    double a;
    if (y == 0.0f) {
        a = std::signbit(x) ? kPi : 0.0;
    } else if (std::isinf(x) && std::isinf(y)) {
        a = x > 0 ? kQuarterPi : kThreeQuarterPi;
    } else {
        // A quotient of two floats is far inside double's range.
        a = AtanKernel(std::fabs(dy) / std::fabs(dx));
        if (std::signbit(x)) {
            a = kPi - a;
        }
    }
    return static_cast<float>(std::copysign(a, dy));
}

float StableMath::Exp2(float x) {
    if (std::isnan(x)) {
        return x;
    }
    return FromExponent(x);
}

float StableMath::Exp(float x) {
    if (std::isnan(x)) {
        return x;
    }
    return FromExponent(static_cast<double>(x) * kLog2E);
}

namespace {

// The logarithms' answers where no kernel is needed: NaN below zero, minus infinity at zero,
// the argument itself for NaN and infinity.
std::optional<float> LogarithmEdge(float x) {
    if (std::isnan(x) || x < 0.0f) {
        return kNaN;
    }
    if (x == 0.0f) {
        return -std::numeric_limits<float>::infinity();
    }
    if (std::isinf(x)) {
        return x;
    }
    return std::nullopt;
}

}  // namespace

float StableMath::Log(float x) {
    if (const auto edge = LogarithmEdge(x)) {
        return *edge;
    }
    const Logarithm l = LogKernel(x);
    return static_cast<float>(l.e * kLn2 + l.lnM);
}

float StableMath::Log2(float x) {
    if (const auto edge = LogarithmEdge(x)) {
        return *edge;
    }
    const Logarithm l = LogKernel(x);
    return static_cast<float>(l.e + l.lnM * kLog2E);
}

float StableMath::Pow(float x, float y) {
    if (y == 0.0f || x == 1.0f) {
        return 1.0f;
    }
    if (std::isnan(x) || std::isnan(y)) {
        return x + y;
    }
    const float ax = std::fabs(x);
    if (std::isinf(y)) {
        if (ax == 1.0f) {
            return 1.0f;
        }
        return (ax > 1.0f) == (y > 0.0f) ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    const bool odd = IsOddInteger(y);
    if (x == 0.0f || std::isinf(x)) {
        // x = 0 and x = inf: a zero or an infinity, its sign x's for an odd power.
        const bool large = (x == 0.0f) == (y < 0.0f);
        const float magnitude = large ? std::numeric_limits<float>::infinity() : 0.0f;
        return odd ? std::copysign(magnitude, x) : magnitude;
    }
    if (x < 0.0f && std::floor(y) != y) {
        return kNaN;
    }
    const Logarithm l = LogKernel(ax);
    const double dy = y;
    // y * e is exact; the rest carries the logarithm's few roundings.
    const float magnitude = FromExponent(dy * l.e + dy * (l.lnM * kLog2E));
    return x < 0.0f && odd ? -magnitude : magnitude;
}

float StableMath::Cbrt(float x) {
    if (x == 0.0f || !std::isfinite(x)) {
        return x;
    }
    const double a = std::fabs(static_cast<double>(x));
    const uint64_t bits = BitsOf(a);
    const int e = static_cast<int>((bits >> 52) & 0x7FFu) - 1023;
    double m = FromBits((bits & 0x000FFFFFFFFFFFFFull) | (uint64_t{1023} << 52));
    // e = 3q + k with k in 0..2 (a floor division, e may be negative).
    const int q = (e >= 0 ? e : e - 2) / 3;
    m *= static_cast<double>(1 << (e - 3 * q));  // now in [1, 8)
    // Newton from a chord through (1, 1) and (8, 2): within 11 %, six steps reach double's
    // last bit.
    double r = 1.0 + (m - 1.0) / 7.0;
    for (int i = 0; i < 6; ++i) {
        r -= (r * r * r - m) / (3.0 * r * r);
    }
    return static_cast<float>(std::copysign(r * TwoTo(q), static_cast<double>(x)));
}

double StableMath::PowInt(double base, int exponent) {
    uint64_t n = exponent < 0 ? uint64_t{0} - static_cast<uint64_t>(static_cast<int64_t>(exponent))
                              : static_cast<uint64_t>(exponent);
    double result = 1.0;
    double square = base;
    while (n != 0) {
        if ((n & 1u) != 0) {
            result *= square;
        }
        n >>= 1;
        if (n != 0) {
            square *= square;
        }
    }
    return exponent < 0 ? 1.0 / result : result;
}

}  // namespace Engine
