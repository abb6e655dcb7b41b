#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// How a shot's element met the enemy's. The name is also the floating text style of the
// damage number.
enum class HitType : int32_t {
    Hit = 0,
    HitResist = 1,
    HitWeakness = 2,
};

inline constexpr int32_t HitTypeCount = 3;

std::string_view ToString(HitType type);
std::optional<HitType> ParseHitType(std::string_view name);
