/*
 * Converts enemy tiers to and from their names through one table, which lists the names in enum
 * order.
 */
#include "game/gameplay/enemy/EnemyTier.h"

#include "engine/core/EnumNames.h"

namespace {
constexpr Engine::EnumNames<EnemyTier, EnemyTierCount> kNames({"Regular", "Elite", "Boss"});
}

std::string_view ToString(EnemyTier value) {
    return kNames.Name(value);
}

std::optional<EnemyTier> ParseEnemyTier(std::string_view name) {
    return kNames.Parse(name);
}
