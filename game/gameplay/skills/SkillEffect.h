#pragma once
#include <string>

#include "engine/media/Curve.h"

namespace Korvex {

// What learning a skill does at one of its levels. The curve maps the skill's level (as a
// float) to the factor the effect scales by.
class SkillEffect {
  public:
    virtual ~SkillEffect() = default;

    Engine::Curve ScalingFunction;

    virtual float GetEffectValue(int level) const = 0;
    // The card text for that level.
    virtual std::string GetEffectValueString(int level) const = 0;
};

}  // namespace Korvex
