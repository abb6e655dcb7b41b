/*
 * Finds hero records by scanning the table from the front; the element lookup uses the same scan,
 * and returned pointers last only while the vector is unchanged.
 */
#include "game/gameplay/characters/CharactersDatabase.h"

namespace Korvex {

const Character* CharactersDatabase::GetCharacter(HeroeType type) const {
    for (const Character& character : characters) {
        if (character.type == type) {
            return &character;
        }
    }
    return nullptr;
}

::ElementType CharactersDatabase::GetElementType(HeroeType type) const {
    const Character* character = GetCharacter(type);
    return character ? character->elementType : ::ElementType::None;
}

}  // namespace Korvex
