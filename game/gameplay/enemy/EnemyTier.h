#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// How strong an enemy counts: the health bar of an Elite is drawn in its special colours.
enum class EnemyTier : int32_t {
    Regular = 0,
    Elite = 1,
    Boss = 2,
};

inline constexpr int32_t EnemyTierCount = 3;

// The value's own name; empty for a value outside the enum.
std::string_view ToString(EnemyTier value);
std::optional<EnemyTier> ParseEnemyTier(std::string_view name);
