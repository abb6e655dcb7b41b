#pragma once
#include <string>

#include "game/template/progression/BonusItemType.h"
#include "game/template/progression/TypeRarity.h"

namespace TemplateSystems {

// One line of a bonus list; built on demand, never saved.
struct BonusItemData {
    BonusItemType Type = BonusItemType::Active;
    std::string TextInfo;
    TypeRarity Rarity = TypeRarity::Common;
};

}  // namespace TemplateSystems
