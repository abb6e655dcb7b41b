#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ProcessReset.h"
#include "game/gameplay/characters/WeaponType.h"
#include "game/gameplay/upgrades/BaseUpgrade.h"
#include "game/gameplay/upgrades/UpgradesDatabase.h"

namespace Korvex {

// The registry of weapon stage tables: one table per weapon type, the first authored table of a
// type winning. Filled once at game start, before any hero is created, then only read.
class UpgradesController : public Engine::Component {
  public:
    static constexpr const char* SAVE_IDENTIFIER = "upgrades:{0}";

    std::shared_ptr<const Upgrades::UpgradesDatabase> upgradesDatabase;

    // Builds the registry from upgradesDatabase, initialising each registered table.
    void Initialise();

    static const std::vector<std::shared_ptr<Upgrades::BaseUpgrade>>& ActiveUpgrades() {
        return activeUpgrades;
    }

    // The table registered for that type; none (with an error in the log) when there is none.
    static std::shared_ptr<Upgrades::BaseUpgrade> GetUpgradeByType(WeaponType perkType);

    // As GetUpgradeByType, but none without a message when the table is not of kind T.
    template <class T>
    static std::shared_ptr<T> GetUpgrade(WeaponType type) {
        return std::dynamic_pointer_cast<T>(GetUpgradeByType(type));
    }

  private:
    static inline std::vector<std::shared_ptr<Upgrades::BaseUpgrade>> activeUpgrades;
    static inline std::map<WeaponType, std::shared_ptr<Upgrades::BaseUpgrade>> activeUpgradesLink;
    // The lists above as a fresh process has them (see Engine::ProcessReset).
    static const Engine::ProcessReset processReset_;
};

}  // namespace Korvex
