#pragma once
#include <string>

#include "game/gameplay/common/ElementType.h"
#include "game/gameplay/enemy/EnemyStats.h"
#include "game/gameplay/enemy/EnemyTier.h"
#include "game/gameplay/enemy/EnemyType.h"

namespace Korvex::Combat {

// One authored enemy: its kind, tier, element, object template and base stats. Rounds list
// these records; content names them by id.
struct EnemyData {
    // Qualified: the read-only properties below reuse the type names.
    Korvex::Combat::EnemyType enemyType = Korvex::Combat::EnemyType::NormalZombie;
    ::EnemyTier enemyTier = ::EnemyTier::Regular;
    ::ElementType elementType = ::ElementType::None;
    // Name of the enemy's object template (it carries one enemy behaviour).
    std::string enemyTemplate;
    Korvex::Combat::EnemyStats stats{};
    // The record's key in content ("normal_fire"); unique among the enemies.
    std::string id;

    Korvex::Combat::EnemyType EnemyType() const { return enemyType; }
    ::EnemyTier EnemyTier() const { return enemyTier; }
    ::ElementType ElementType() const { return elementType; }
    const std::string& EnemyTemplate() const { return enemyTemplate; }
    const Korvex::Combat::EnemyStats& Stats() const { return stats; }
};

}  // namespace Korvex::Combat
