#pragma once
#include "game/gameplay/data/ContentLoaders.h"

namespace Korvex {

// content/skill_type_colors.json
void LoadSkillTypeColorsContent(ContentLoad& load, GameContent& content);

}  // namespace Korvex
