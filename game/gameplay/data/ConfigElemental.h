#pragma once
#include <map>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/gameplay/common/ElementType.h"

namespace Korvex {

// The authored look of each element: its icon, colour and description.
class ConfigElemental {
  public:
    struct ElementData {
        ElementType elementType = ElementType::None;
        // Address of the element's icon sprite; empty when it has none.
        std::string elementSprite;
        glm::vec4 elementColor{1.0f, 1.0f, 1.0f, 1.0f};
        std::string description;
    };

    // Authored, in order. A later entry of a type already listed is ignored with a warning.
    std::vector<ElementData> elementData;

    // The entry's sprite address; without an entry, a warning and none (the empty string).
    std::string GetElementSprite(ElementType type) const;
    // The entry's colour; without an entry, a warning and white.
    glm::vec4 GetElementColor(ElementType type) const;
    // The entry's description, or the empty string.
    std::string GetElementDescription(ElementType type) const;
    // A new list with the same entries.
    std::vector<ElementData> GetAllElementData() const { return elementData; }

  private:
    // Built from elementData on the first look-up.
    const ElementData* Find(ElementType type) const;

    mutable std::map<ElementType, ElementData> elementDataMap;
    mutable bool mapBuilt_ = false;
};

}  // namespace Korvex
