#pragma once
#include <memory>
#include <vector>

#include "game/gameplay/enemy/EnemyData.h"
#include "game/gameplay/level_system/LevelType.h"

namespace Korvex::LevelSystem {

// One round of a chapter. In a normal round each spawn picks uniformly from enemyEntities and
// enemiesAmount is the base number of spawns; the boss round spawns every entry once, in order.
struct RoundData {
    Combat::LevelType type = Combat::LevelType::Default;
    std::vector<std::shared_ptr<const Combat::EnemyData>> enemyEntities;
    int enemiesAmount = 0;

    Combat::LevelType Type() const { return type; }
    const std::vector<std::shared_ptr<const Combat::EnemyData>>& EnemyEntities() const {
        return enemyEntities;
    }
    int EnemiesAmount() const { return enemiesAmount; }
};

}  // namespace Korvex::LevelSystem
