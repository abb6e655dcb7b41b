#pragma once
#include "game/gameplay/common/TemplateLibrary.h"

namespace Korvex::Combat {

// The hero models, weapons and projectiles by name, as the hero records (their modelTemplate) and
// the weapon stages (their weaponTemplate and bulletTemplate) name them. The scene registers them
// before the first hero is placed.
class HeroTemplateLibrary : public TemplateLibrary<HeroTemplateLibrary> {};

}  // namespace Korvex::Combat
