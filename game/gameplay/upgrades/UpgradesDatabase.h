/*
 * Keeps the tables as shared pointers to their base, so tables with different stage records fit in
 * one list.
 */
#pragma once
#include <memory>
#include <vector>

#include "game/gameplay/upgrades/BaseUpgrade.h"

namespace Korvex::Upgrades {

// Every authored stage table.
class UpgradesDatabase {
  public:
    std::vector<std::shared_ptr<BaseUpgrade>> upgrades;

    const std::vector<std::shared_ptr<BaseUpgrade>>& Upgrades() const { return upgrades; }
};

}  // namespace Korvex::Upgrades
