#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "game/gameplay/enemy/EnemyData.h"

namespace Korvex::Combat {

// Every authored enemy record.
class EnemiesDatabase {
  public:
    std::vector<std::shared_ptr<const EnemyData>> enemies;

    const std::vector<std::shared_ptr<const EnemyData>>& Enemies() const { return enemies; }

    // The first record of that type; otherwise an error is logged and the first record is
    // returned (none only when there are no records at all).
    std::shared_ptr<const EnemyData> GetEnemyData(EnemyType type) const;
    // The first record of that type and element; otherwise as above.
    std::shared_ptr<const EnemyData> GetEnemyData(EnemyType type, ElementType elementType) const;
    // The record with that content id, or none.
    std::shared_ptr<const EnemyData> FindById(std::string_view id) const;
};

}  // namespace Korvex::Combat
