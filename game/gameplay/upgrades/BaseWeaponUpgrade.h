#pragma once
#include "game/gameplay/upgrades/BaseWeaponUpgradeStage.h"
#include "game/gameplay/upgrades/Upgrade.h"

namespace Korvex::Upgrades {

// A weapon's stage table. The hero asks for this kind; every weapon table is one.
class BaseWeaponUpgrade : public Upgrade<BaseWeaponUpgradeStage> {
  public:
    void Initialise() override {}
};

}  // namespace Korvex::Upgrades
