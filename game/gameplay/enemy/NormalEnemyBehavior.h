#pragma once
#include "game/gameplay/enemy/BaseEnemyBehavior.h"

namespace Korvex::Combat {

// Strikes the base at close range.
class NormalEnemyBehavior : public BaseEnemyBehavior {
  protected:
    void Attack() override;
};

}  // namespace Korvex::Combat
