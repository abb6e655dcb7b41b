#pragma once
#include <string>
#include <vector>

#include "game/gameplay/characters/HeroeType.h"
#include "game/gameplay/skills/SkillEffect.h"

namespace Korvex {

// The card text of one level of a hero skill.
struct HeroDescription {
    int level = 0;
    std::string description;
};

// Summons a hero the first time and upgrades its weapon every later time.
class HeroSummonSkillEffect : public SkillEffect {
  public:
    // Entry k holds the text of level k + 1.
    std::vector<HeroDescription> heroDescriptions;
    Korvex::HeroeType heroeType = Korvex::HeroeType::Main;

    Korvex::HeroeType HeroeType() const { return heroeType; }

    // The curve at `level`.
    float GetEffectValue(int level) const override;
    // Entry level − 1 of heroDescriptions; empty beyond them.
    std::string GetEffectValueString(int level) const override;
};

}  // namespace Korvex
