#pragma once
#include "game/gameplay/upgrades/BaseWeaponUpgrade.h"

namespace Korvex {

// A weapon stage table of its own kind, so a weapon behaviour can insist on the kind it was
// authored for. The lightning and staff weapons ask for this kind.
class LavaLauncherUpgrade : public Upgrades::BaseWeaponUpgrade {
  public:
    void Initialise() override {}
};

}  // namespace Korvex
