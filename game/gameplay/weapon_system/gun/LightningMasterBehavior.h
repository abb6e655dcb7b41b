#pragma once
#include <vector>

#include "game/gameplay/weapon_system/gun/AreaGunBehavior.h"

namespace Korvex::Combat {

// The lightning master's staff: strikes on the target and on random enemies in range, each with
// an area blast.
class LightningMasterBehavior : public AreaGunBehavior {
  protected:
    void FireVolley(BaseEnemyBehavior& target) override;

  private:
    std::vector<BaseEnemyBehavior*> targets;
};

}  // namespace Korvex::Combat
