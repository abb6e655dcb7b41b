#pragma once
#include "game/gameplay/data/ContentLoaders.h"

namespace Korvex {

// content/heroes.json: the hero records and the templates of their models, weapons and
// projectiles; then the weapon stages of weapons.json are checked against those templates (a
// stage naming an unknown weapon or projectile, or a table of another kind than its weapon
// behaviour asks for, is a fault of weapons.json).
void LoadHeroesContent(ContentLoad& load, GameContent& content);

}  // namespace Korvex
