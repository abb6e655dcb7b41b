#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/gameplay/characters/HeroeType.h"
#include "game/gameplay/common/ElementType.h"

namespace Korvex {

class PlayerStatsManager;

// Everything the skills and the tap clicker ask of the player controller: its stats, its row of
// hero slots and its hero table. The player controller installs the hooks when it is created
// and clears them when it is destroyed; a hook left unset reads as a base without stats or
// heroes, so nothing here ever calls into a controller that is gone.
class PlayerControllerSeam {
  public:
    // What a hero record tells the skills: its id in the progression tables and its element.
    struct HeroRecord {
        std::string id;
        ElementType element = ElementType::None;
    };

    struct Hooks {
        std::function<PlayerStatsManager*()> StatsManager;
        std::function<bool()> IsFullHeroes;
        std::function<bool(HeroeType)> HasCharacter;
        std::function<void(HeroeType)> SpawnCharacter;
        std::function<void(HeroeType)> UpgradeCharacter;
        // The hero table's record of a type; none without one.
        std::function<std::optional<HeroRecord>(HeroeType)> GetCharacter;
        // The types of the heroes placed this level, in the order they were placed.
        std::function<std::vector<HeroeType>()> Characters;
    };

    static void Install(Hooks hooks) { hooks_ = std::move(hooks); }
    static void Clear() { hooks_ = {}; }

    static PlayerStatsManager* StatsManager() {
        return hooks_.StatsManager ? hooks_.StatsManager() : nullptr;
    }
    static bool IsFullHeroes() { return hooks_.IsFullHeroes && hooks_.IsFullHeroes(); }
    static bool HasCharacter(HeroeType type) {
        return hooks_.HasCharacter && hooks_.HasCharacter(type);
    }
    static void SpawnCharacter(HeroeType type) {
        if (hooks_.SpawnCharacter) {
            hooks_.SpawnCharacter(type);
        }
    }
    static void UpgradeCharacter(HeroeType type) {
        if (hooks_.UpgradeCharacter) {
            hooks_.UpgradeCharacter(type);
        }
    }
    static std::optional<HeroRecord> GetCharacter(HeroeType type) {
        return hooks_.GetCharacter ? hooks_.GetCharacter(type) : std::nullopt;
    }

    static std::vector<HeroeType> Characters() {
        return hooks_.Characters ? hooks_.Characters() : std::vector<HeroeType>{};
    }

  private:
    // Defined in PlayerControllerSeam.cpp with its reset, so a run never finds the hooks of a
    // controller of the run before.
    static Hooks hooks_;
};

}  // namespace Korvex
