#pragma once
#include <vector>

#include "game/gameplay/characters/WeaponType.h"
#include "game/gameplay/upgrades/BaseUpgradeStage.h"

namespace Korvex::Upgrades {

// A table of upgrade stages for one weapon type.
class IUpgrade {
  public:
    virtual ~IUpgrade() = default;
    virtual WeaponType UpgradeType() const = 0;
    // The stages in order, as their common base.
    virtual std::vector<const BaseUpgradeStage*> Upgrades() const = 0;
    virtual void Initialise() = 0;
    virtual void UpgradeStage() = 0;
};

}  // namespace Korvex::Upgrades
