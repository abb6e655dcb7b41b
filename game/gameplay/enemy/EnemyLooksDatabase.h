#pragma once
#include <vector>

#include "game/gameplay/enemy/EnemyLook.h"

namespace Korvex::Combat {

// The authored look of every enemy type, one entry each (content/enemy_looks.json).
struct EnemyLooksDatabase {
    std::vector<EnemyLook> looks;

    // The entry of `type`, or none.
    const EnemyLook* Find(EnemyType type) const {
        for (const EnemyLook& look : looks) {
            if (look.type == type) {
                return &look;
            }
        }
        return nullptr;
    }
};

}  // namespace Korvex::Combat
