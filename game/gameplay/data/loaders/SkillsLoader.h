#pragma once
#include "game/gameplay/data/ContentLoaders.h"

namespace Korvex {

// content/skills.json
void LoadSkillsContent(ContentLoad& load, GameContent& content);

}  // namespace Korvex
