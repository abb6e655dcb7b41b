#pragma once
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

// Arithmetic on authored and stored values that stops at the ends of the type instead of
// overflowing: a number from a file can be anything its type holds, and a plain conversion or
// sum past the range is undefined behaviour.

namespace Engine {

// `value` truncated toward zero, held inside To's range; NaN gives 0.
template <std::integral To, std::floating_point From>
constexpr To SaturatingCast(From value) {
    if (value != value) {  // NaN
        return 0;
    }
    // 2^digits is exact in every floating type, unlike To's largest value.
    constexpr From kAboveMax =
        static_cast<From>(std::uint64_t{1} << (std::numeric_limits<To>::digits - 1)) * 2;
    if (value >= kAboveMax) {
        return std::numeric_limits<To>::max();
    }
    if constexpr (std::is_signed_v<To>) {
        if (value <= -kAboveMax) {
            return std::numeric_limits<To>::min();
        }
    } else if (value <= 0) {
        return 0;
    }
    return static_cast<To>(value);
}

// `value` rounded to the nearest integer, halves to the even neighbour, held inside To's range.
template <std::integral To, std::floating_point From>
To SaturatingRound(From value) {
    return SaturatingCast<To>(std::nearbyint(value));
}

template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) {
        return sum;
    }
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingMultiply(T a, T b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) {
        return product;
    }
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace Engine
