#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/io/Json.h"
#include "game/template/progression/TypeRarity.h"

namespace TemplateSystems {

// One owned equipment item. Items are shared records: a hero's slot or the bag holds the item,
// and moving it between them moves the same record, so a sorted listing of the bag refers to the
// very items in it.
struct EquipmentItemData {
    std::string Id;     // six decimal digits TTRRII naming the grade
    int32_t Level = 0;  // 0-based, shown plus one
    int32_t HP = 0;
    int32_t Damage = 0;
    TypeRarity Rarity = TypeRarity::Common;

    bool operator==(const EquipmentItemData&) const = default;
};
// Stored as {"Id":"100002","Level":0,"HP":0,"Damage":5,"Rarity":0}.
LANEHOLD_JSON_RECORD(EquipmentItemData, Id, Level, HP, Damage, Rarity);

// A slot or bag entry: none for an emptied slot or a null entry read from storage.
using EquipmentItemRef = std::shared_ptr<EquipmentItemData>;

}  // namespace TemplateSystems
