/*
 * Fills the registry of weapon upgrade tables from the database and looks tables up by weapon
 * type. The lists are static, shared by all controllers, so Initialise must have run before a
 * lookup can succeed, and running it again replaces their contents.
 */
#include "game/gameplay/extra_components/upgrades/UpgradesController.h"

#include <string>

#include "engine/core/Log.h"

namespace Korvex {

void UpgradesController::Initialise() {
    activeUpgrades.clear();
    activeUpgradesLink.clear();
    if (!upgradesDatabase) {
        Engine::Log::Error("[Perks]: No upgrades database is set; no weapon can be armed!");
        return;
    }
    activeUpgrades = upgradesDatabase->upgrades;
    for (const auto& upgrade : activeUpgrades) {
        // Null entries and later tables of a registered type are skipped without being initialised
        // here, yet they stay in activeUpgrades.
        if (!upgrade || activeUpgradesLink.contains(upgrade->UpgradeType())) {
            continue;
        }
        upgrade->Initialise();
        activeUpgradesLink.emplace(upgrade->UpgradeType(), upgrade);
    }
}

std::shared_ptr<Upgrades::BaseUpgrade> UpgradesController::GetUpgradeByType(WeaponType perkType) {
    const auto it = activeUpgradesLink.find(perkType);
    if (it == activeUpgradesLink.end()) {
        // A type that ToString gives no name for is logged as its number.
        const std::string_view name = ToString(perkType);
        Engine::Log::Error(
            "[Perks]: Upgrade with type " +
            (name.empty() ? std::to_string(static_cast<int32_t>(perkType)) : std::string(name)) +
            " isn't registered!");
        return nullptr;
    }
    return it->second;
}

const Engine::ProcessReset UpgradesController::processReset_("UpgradesController",
                                                             Engine::ProcessReset::Stage::Users,
                                                             [] {
                                                                 activeUpgrades.clear();
                                                                 activeUpgradesLink.clear();
                                                             });

}  // namespace Korvex
