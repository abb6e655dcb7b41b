#pragma once
#include <string>

#include "game/gameplay/characters/HeroeType.h"
#include "game/gameplay/characters/WeaponType.h"
#include "game/gameplay/common/ElementType.h"

namespace Korvex {

// One entry of the hero table.
struct Character {
    // The hero's key in the progression store: its hit points and attack are looked up by it.
    std::string id;
    HeroeType type = HeroeType::Main;
    // Name of the hero's model template (its root carries a CharacterGraphics).
    std::string modelTemplate;
    Korvex::WeaponType weaponType = Korvex::WeaponType::Crossbow;
    // The element of every shot of this hero.
    ::ElementType elementType = ::ElementType::None;

    const std::string& Id() const { return id; }
    HeroeType Type() const { return type; }
    const std::string& ModelTemplate() const { return modelTemplate; }
    Korvex::WeaponType WeaponType() const { return weaponType; }
    ::ElementType ElementType() const { return elementType; }
};

}  // namespace Korvex
