#pragma once
#include <vector>

#include <glm/vec3.hpp>

// Game-wide constants.
class Define {
  public:
    // Centre of the line the enemies spawn on.
    static inline const glm::vec3 SpawnPointEnemy{0.0f, 0.0f, 15.0f};
    // Player levels (minus one) at which the skill offer shows hero cards only.
    static inline const std::vector<int> heroOnlyLevels{1, 2};
    // Most skills of one ability kind that can be learned in a level.
    static constexpr int LIMIT_NUMBER_SKILL = 6;
};
