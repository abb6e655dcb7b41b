#pragma once
#include "game/gameplay/data/ContentLoaders.h"

namespace Korvex {

// content/scene.json
void LoadSceneLayoutContent(ContentLoad& load, GameContent& content);

}  // namespace Korvex
