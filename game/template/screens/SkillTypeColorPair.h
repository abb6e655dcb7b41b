#pragma once
#include <glm/vec4.hpp>

#include "game/gameplay/skills/SkillType.h"

// The colour of one skill type's cards: red, green, blue, alpha in 0..1.
struct SkillTypeColorPair {
    SkillType type = SkillType::SpawnHero;
    glm::vec4 color{0.0f};
};
