#pragma once
#include <vector>

#include "game/gameplay/level_system/RoundData.h"

namespace Korvex::LevelSystem {

// One chapter: its rounds (played in order and repeated) and its timing, in milliseconds.
struct LevelData {
    std::vector<RoundData> roundDatas;
    // Time budget of the normal rounds; also what the HUD timer shows.
    int totalLevelTime = 300000;
    // Base delay after each spawned enemy.
    int intervalEachEnemy = 500;
    // Base delay after each round.
    int intervalEachRound = 2500;

    const std::vector<RoundData>& RoundDatas() const { return roundDatas; }
    int TotalLevelTime() const { return totalLevelTime; }
    int IntervalEachEnemy() const { return intervalEachEnemy; }
    int IntervalEachRound() const { return intervalEachRound; }
};

}  // namespace Korvex::LevelSystem
