#pragma once
#include <vector>

#include "game/gameplay/level_system/LevelData.h"

namespace Korvex::LevelSystem {

// The chapters; index = chapter index.
class LevelsDatabase {
  public:
    std::vector<LevelData> levels;

    const std::vector<LevelData>& LevelDatas() const { return levels; }

    // levels[levelIndex] when it is in range, otherwise a random chapter. None (with an error
    // in the log) only when there are no chapters at all, which loaded content never allows.
    const LevelData* GetLevel(int levelIndex) const;
    // A uniformly drawn chapter; none when there are no chapters.
    const LevelData* GetRandomLevel() const;
    void Initialise() {}
};

}  // namespace Korvex::LevelSystem
