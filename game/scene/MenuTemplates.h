#pragma once
#include <glm/vec2.hpp>

#include "engine/core/ObjectTemplate.h"

namespace Engine {
class Component;
}
class ItemEquipmentUI;
class BonusItemListUI;

namespace Lanehold {

// The cells the menus make many of: item cells, bonus lines, reward cells and chapter cups.
class MenuTemplates {
  public:
    static constexpr glm::vec2 kCellSize{180.0f, 180.0f};
    static constexpr float kBonusLineHeight = 56.0f;

    static const Engine::ObjectTemplate& ItemCell();
    static const Engine::ObjectTemplate& BonusLine();
    static const Engine::ObjectTemplate& RewardCell();
    static const Engine::ObjectTemplate& Cup();

    // An item cell built in place (the equipment slots, the popups' cells).
    static ItemEquipmentUI& BuildItemCell(Engine::Component& parent, glm::vec2 anchor,
                                          glm::vec2 position, glm::vec2 size);
    // A bonus list in a box: lines top-down, the box's height cut down to whole lines.
    static BonusItemListUI& BuildBonusList(Engine::Component& parent, glm::vec2 anchor,
                                           glm::vec2 position, glm::vec2 size);
};

}  // namespace Lanehold
