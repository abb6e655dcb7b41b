#include "game/gameplay/characters/HeroeType.h"

#include "engine/core/EnumNames.h"

namespace Korvex {

namespace {
constexpr Engine::EnumNames<HeroeType, HeroeTypeCount> kNames({"Main", "Mage", "Archer", "Assassin",
                                                               "Ninja", "IceMage",
                                                               "LightningMaster"});
}

std::string_view ToString(HeroeType value) {
    return kNames.Name(value);
}

std::optional<HeroeType> ParseHeroeType(std::string_view name) {
    return kNames.Parse(name);
}

}  // namespace Korvex
