#include "game/gameplay/enemy/EnemyTier.h"

#include <array>

namespace {
constexpr std::array<std::string_view, EnemyTierCount> kNames = {"Regular", "Elite", "Boss"};
}

std::string_view ToString(EnemyTier value) {
    const auto i = static_cast<int32_t>(value);
    return i >= 0 && i < EnemyTierCount ? kNames[i] : std::string_view{};
}

std::optional<EnemyTier> ParseEnemyTier(std::string_view name) {
    for (int32_t i = 0; i < EnemyTierCount; ++i) {
        if (kNames[i] == name) {
            return static_cast<EnemyTier>(i);
        }
    }
    return std::nullopt;
}
