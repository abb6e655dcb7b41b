#pragma once
#include <vector>

#include <glm/vec4.hpp>

#include "game/template/screens/SkillTypeColorPair.h"

// The card colours of the skill types, in authored order.
struct SkillTypeColors {
    std::vector<SkillTypeColorPair> colorMapping;

    // The colour of the first pair of `type`; all four channels 0 when there is none.
    glm::vec4 GetColor(SkillType type) const;
};
