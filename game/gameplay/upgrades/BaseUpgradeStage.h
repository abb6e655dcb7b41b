#pragma once

namespace Korvex::Upgrades {

// The common base of every stage record.
struct BaseUpgradeStage {};

}  // namespace Korvex::Upgrades
