#pragma once
#include <string>
#include <vector>

#include "game/gameplay/common/ElementType.h"
#include "game/gameplay/skills/SkillType.h"

// The level configuration record: the skill cards handed to the card screen.
struct LevelConfig {
    // One offered skill as its card shows it.
    struct SkillCardData {
        std::string cardId;
        std::string cardName;
        std::string description;
        ::SkillType skillType = ::SkillType::Resource;
        int requiredLevel = 0;
        float skillValue = 0;
        // The levels already owned.
        int starCount = 0;
        ElementType elementType = ElementType::None;
    };

    std::vector<SkillCardData> skillCards;
};
