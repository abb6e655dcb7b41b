#pragma once
#include "game/gameplay/upgrades/BaseWeaponUpgrade.h"

namespace Korvex {

// A weapon stage table of its own kind, so a weapon behaviour can insist on the kind it was
// authored for. The crossbow asks for this kind.
class MinigunUpgrade : public Upgrades::BaseWeaponUpgrade {
  public:
    void Initialise() override {}
};

}  // namespace Korvex
