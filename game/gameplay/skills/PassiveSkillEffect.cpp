#include "game/gameplay/skills/PassiveSkillEffect.h"

#include <cmath>

#include "game/gameplay/common/TextFormat.h"

namespace Korvex {

float PassiveSkillEffect::GetEffectValue(int level) const {
    const float scaled = ScalingFunction.ValueAt(static_cast<float>(level)) * value * 100.0f;
    return std::nearbyint(scaled) / 100.0f;
}

float PassiveSkillEffect::GetDeltaEffectValue(int levelSkill) const {
    const float below = levelSkill > 0 ? GetEffectValue(levelSkill - 1) : 0.0f;
    return GetEffectValue(levelSkill) - below;
}

std::string PassiveSkillEffect::GetEffectValueString(int level) const {
    for (const EffectDescription& special : specialDescriptions) {
        if (special.level == level) {
            return special.description;
        }
    }
    const float v = GetEffectValue(level);
    // The value has two decimals, so its percentage is whole up to float noise
    // (0.15f × 100 is 15.000001f): round it in double before it is written.
    const std::string number =
        isPercentageFormat ? TextFormat::General(std::nearbyint(double(v) * 10000.0) / 100.0) + "%"
                           : TextFormat::General(std::nearbyint(double(v) * 100.0) / 100.0);
    return TextFormat::Fill(description, {number});
}

}  // namespace Korvex
