/*
 * Finds a skill type's card colour by scanning the pairs from the front.
 */
#include "game/template/screens/SkillTypeColors.h"

glm::vec4 SkillTypeColors::GetColor(SkillType type) const {
    for (const SkillTypeColorPair& pair : colorMapping) {
        if (pair.type == type) {
            return pair.color;
        }
    }
    return glm::vec4{0.0f};
}
