#pragma once
#include <cstddef>
#include <vector>

#include "game/gameplay/upgrades/IUpgrade.h"

namespace Korvex::Upgrades {

// An authored stage table, keyed by the weapon type it belongs to.
class BaseUpgrade : public IUpgrade {
  public:
    WeaponType upgradeType = WeaponType::Crossbow;

    WeaponType UpgradeType() const override { return upgradeType; }
    std::vector<const BaseUpgradeStage*> Upgrades() const override = 0;
    void Initialise() override = 0;
    void UpgradeStage() override = 0;

    std::size_t UpgradesCount() const { return Upgrades().size(); }
};

}  // namespace Korvex::Upgrades
