#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/skills/AbilityType.h"
#include "game/gameplay/skills/HeroSummonSkillEffect.h"
#include "game/gameplay/skills/SkillEffect.h"
#include "game/gameplay/skills/SkillType.h"

namespace Korvex {

// One skill of the skill table (content/skills.json).
struct SkillData {
    std::string Id;
    std::string skillName;
    // What learning does; the first effect also gives the card its text.
    std::vector<std::shared_ptr<const SkillEffect>> effects;
    AbilityType abilityType = AbilityType::Passive;
    ::SkillType skillType = ::SkillType::Resource;
    // Offered only in chapters whose index is above this (-1: from the first chapter).
    int chapterIndexRepair = -1;

    // The first effect when it summons a hero, else none.
    const HeroSummonSkillEffect* FirstHeroEffect() const {
        return effects.empty() ? nullptr
                               : dynamic_cast<const HeroSummonSkillEffect*>(effects.front().get());
    }
};

}  // namespace Korvex
