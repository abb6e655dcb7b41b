#pragma once
#include <vector>

#include "game/gameplay/characters/Character.h"

namespace Korvex {

// The hero table.
class CharactersDatabase {
  public:
    std::vector<Character> characters;

    const std::vector<Character>& Characters() const { return characters; }
    // The first record of that type, in table order; none when there is none.
    const Character* GetCharacter(HeroeType type) const;
    // That record's element; None when no record matches.
    ::ElementType GetElementType(HeroeType type) const;
};

}  // namespace Korvex
