#pragma once
#include <memory>
#include <string>

#include "engine/io/Json.h"
#include "game/template/progression/EquipmentItemData.h"
#include "game/template/progression/TalentData.h"

namespace TemplateSystems {

// Slot name (a TypeEquipment name) to the worn item, in the order the slots were first used. A
// slot that was emptied keeps its key with no item; a slot never used has no key.
using EquipmentSlots = Engine::OrderedMap<std::string, EquipmentItemRef>;

// Everything saved for one hero.
struct EquipmentHeroData {
    EquipmentSlots Equipment;
    TalentData Talents;
};
// Stored as {"Equipment":{"Hat":{...},"Ring":null},"Talents":{...}}; an emptied slot is null.
LANEHOLD_JSON_RECORD(EquipmentHeroData, Equipment, Talents);

// Screens keep the store's own record of the hero they show, so records are shared.
using EquipmentHeroRef = std::shared_ptr<EquipmentHeroData>;

// Hero Id to the hero's record, in the order the heroes were first shown.
using HeroEquipmentMap = Engine::OrderedMap<std::string, EquipmentHeroRef>;

}  // namespace TemplateSystems
