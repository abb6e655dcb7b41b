#pragma once
#include "game/gameplay/common/TemplateLibrary.h"

namespace Korvex::Combat {

// The enemy object templates by name, as the enemy records name them (their enemyTemplate).
// The scene registers one per enemy type before a level can spawn.
class EnemyTemplateLibrary : public TemplateLibrary<EnemyTemplateLibrary> {};

}  // namespace Korvex::Combat
