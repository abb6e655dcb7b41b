#pragma once
#include "game/gameplay/weapon_system/gun/AreaGunBehavior.h"

namespace Korvex::Combat {

// The fire and ice staffs: balls that fly to the target and blast around where they land.
class StaffBehavior : public AreaGunBehavior {
  protected:
    void FireVolley(BaseEnemyBehavior& target) override;
};

}  // namespace Korvex::Combat
