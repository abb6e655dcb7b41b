/*
 * Frame rates whose enum values equal the rates themselves.
 */
#pragma once
#include <cstdint>

namespace Korvex {

enum class AllowedFrameRates : int32_t {
    Rate30 = 30,
    Rate60 = 60,
    Rate90 = 90,
    Rate120 = 120,
};

}  // namespace Korvex
