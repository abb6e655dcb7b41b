#pragma once
#include <vector>

#include "engine/core/Log.h"
#include "game/gameplay/upgrades/BaseUpgrade.h"

namespace Korvex::Upgrades {

// A stage table whose stages are records of type T, in stage order.
template <class T>
class Upgrade : public BaseUpgrade {
  public:
    std::vector<T> upgrades;

    std::vector<const BaseUpgradeStage*> Upgrades() const override {
        std::vector<const BaseUpgradeStage*> stages;
        stages.reserve(upgrades.size());
        for (const T& stage : upgrades) {
            stages.push_back(&stage);
        }
        return stages;
    }

    void UpgradeStage() override {}

    // The stage at that index; an index outside the table is logged and gives the last stage,
    // so a weapon upgraded past its table keeps its last numbers. None only for a table without
    // stages, which loaded content never has.
    const T* GetCurrentStage(int UpgradeLevel) const {
        if (UpgradeLevel >= 0 && static_cast<std::size_t>(UpgradeLevel) < upgrades.size()) {
            return &upgrades[static_cast<std::size_t>(UpgradeLevel)];
        }
        Engine::Log::Info("[Perks]: Perk level is out of range!");
        return upgrades.empty() ? nullptr : &upgrades.back();
    }
};

}  // namespace Korvex::Upgrades
