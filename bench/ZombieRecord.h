#pragma once
#include <memory>
#include <string>

#include "game/gameplay/enemy/EnemyData.h"
#include "game/gameplay/enemy/EnemyType.h"
#include "game/gameplay/utils/DuoInt.h"

namespace Bench {

// A zombie of `type` built from the game's own template for it, walking at 1 unit a second and
// attacking from 1.5 units every second.
inline std::shared_ptr<Korvex::Combat::EnemyData> ZombieRecord(Korvex::Combat::EnemyType type,
                                                               float hp, Korvex::DuoInt damage) {
    auto record = std::make_shared<Korvex::Combat::EnemyData>();
    record->id = std::string(Korvex::Combat::ToString(type));
    record->enemyType = type;
    record->enemyTemplate = record->id;
    record->stats.hp = hp;
    record->stats.moveSpeed = 1.0f;
    record->stats.damage = damage;
    record->stats.attackRange = 1.5f;
    record->stats.attackCooldown = 1.0f;
    return record;
}

}  // namespace Bench
