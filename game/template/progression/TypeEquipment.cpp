/*
 * Converts equipment slots to their names and back through one shared table.
 */
#include "game/template/progression/TypeEquipment.h"

#include "engine/core/EnumNames.h"

namespace TemplateSystems {

namespace {
// In the enum's order; a changed spelling would no longer match the slot keys of equipment already
// saved.
constexpr Engine::EnumNames<TypeEquipment, TypeEquipmentCount> kNames({"SubWeapon", "Ring",
                                                                       "Necklace", "Hat", "Shirt",
                                                                       "Gloves"});
}

std::string_view ToString(TypeEquipment type) {
    return kNames.Name(type);
}

std::optional<TypeEquipment> ParseTypeEquipment(std::string_view name) {
    return kNames.Parse(name);
}

}  // namespace TemplateSystems
