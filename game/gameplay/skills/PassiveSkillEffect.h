#pragma once
#include <string>
#include <vector>

#include "game/gameplay/data/StatType.h"
#include "game/gameplay/skills/SkillEffect.h"

namespace Korvex {

// A fixed card text for one level of a passive effect.
struct EffectDescription {
    int level = 0;
    std::string description;
};

// Raises one of the base's stats by `value` scaled by the level's curve factor.
class PassiveSkillEffect : public SkillEffect {
  public:
    StatType statType = StatType::AttackPower;
    float value = 0;
    // One placeholder {0} for the value.
    std::string description;
    // The value is shown times 100 with "%".
    bool isPercentageFormat = false;
    std::vector<EffectDescription> specialDescriptions;

    // curve(level) × value, to two decimals (halves to even).
    float GetEffectValue(int level) const override;
    // What one more level adds: the value at `levelSkill` less the value at the level below (0
    // below level 1).
    float GetDeltaEffectValue(int levelSkill) const;
    std::string GetEffectValueString(int level) const override;
};

}  // namespace Korvex
