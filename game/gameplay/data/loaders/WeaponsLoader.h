#pragma once
#include "game/gameplay/data/ContentLoaders.h"

namespace Korvex {

// content/weapons.json
void LoadWeaponsContent(ContentLoad& load, GameContent& content);

}  // namespace Korvex
