/*
 * Converts enemy types to and from their names through one table. The names stand in the order of
 * the enum's values, so BoomingZombie, value 4, is the fifth.
 */
#include "game/gameplay/enemy/EnemyType.h"

#include "engine/core/EnumNames.h"

namespace Korvex::Combat {

namespace {
constexpr Engine::EnumNames<EnemyType, EnemyTypeCount> kNames(
    {"NormalZombie", "PoisonousZombie", "TankingZombie", "HuntingZombie", "BoomingZombie",
     "MageZombie", "Boss_Chapter_1", "Boss_Chapter_2", "Boss_Chapter_3"});
}

std::string_view ToString(EnemyType value) {
    return kNames.Name(value);
}

std::optional<EnemyType> ParseEnemyType(std::string_view name) {
    return kNames.Parse(name);
}

}  // namespace Korvex::Combat
