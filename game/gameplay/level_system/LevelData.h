#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/gameplay/common/ElementType.h"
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

    // What the chapter looks like and is called; its theme is the element most of its zombies
    // carry, so the hero that counters it is the one to summon.
    struct Background {
        glm::vec4 sky{0.18f, 0.29f, 0.4f, 1.0f};     // behind the lane
        glm::vec4 ground{1.0f, 1.0f, 1.0f, 1.0f};    // tint over the lane's two tones
        glm::vec4 walls{0.48f, 0.42f, 0.33f, 1.0f};  // the side walls
    };
    std::string name;
    ::ElementType theme = ::ElementType::None;
    // None: the scene's own colours.
    std::optional<Background> background;
    // How strong the chapter's zombies are against the records' level-1 values (health and
    // damage); the chapter's enemy level is divided out when the rounds are loaded, so that the
    // chapter's difficulty is what is written here. Gold keeps growing with the level.
    float enemyHealth = 1.0f;
    float enemyDamage = 1.0f;
    // Paid on a win on top of the gold collected.
    int winCoins = 0;
    // The chances of a win giving one, two, three ... items.
    std::vector<float> rewardItems{75.0f, 25.0f};

    const std::vector<RoundData>& RoundDatas() const { return roundDatas; }
    int TotalLevelTime() const { return totalLevelTime; }
    int IntervalEachEnemy() const { return intervalEachEnemy; }
    int IntervalEachRound() const { return intervalEachRound; }
};

}  // namespace Korvex::LevelSystem
