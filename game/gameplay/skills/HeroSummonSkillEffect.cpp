/*
 * Reads a hero skill's curve value and card text for a given level.
 */
#include "game/gameplay/skills/HeroSummonSkillEffect.h"

namespace Korvex {

float HeroSummonSkillEffect::GetEffectValue(int level) const {
    return ScalingFunction.ValueAt(static_cast<float>(level));
}

std::string HeroSummonSkillEffect::GetEffectValueString(int level) const {
    if (level < 1 || static_cast<size_t>(level) > heroDescriptions.size()) {
        return {};
    }
    // With three entries, level 3 reads entry 2, while levels 0 and 4 give empty text.
    return heroDescriptions[static_cast<size_t>(level - 1)].description;
}

}  // namespace Korvex
