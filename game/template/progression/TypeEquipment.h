#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace TemplateSystems {

// The six equipment slots of a hero; the names are the slot keys of a hero's saved equipment.
enum class TypeEquipment : int32_t {
    SubWeapon = 0,
    Ring = 1,
    Necklace = 2,
    Hat = 3,
    Shirt = 4,
    Gloves = 5,
};

inline constexpr int32_t TypeEquipmentCount = 6;

// The value's name, or empty text for a value outside the enumeration.
std::string_view ToString(TypeEquipment type);
std::optional<TypeEquipment> ParseTypeEquipment(std::string_view name);

}  // namespace TemplateSystems
