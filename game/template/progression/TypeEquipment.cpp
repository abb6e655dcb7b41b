#include "game/template/progression/TypeEquipment.h"

#include <array>

namespace TemplateSystems {

namespace {
constexpr std::array<std::string_view, TypeEquipmentCount> kNames = {
    "SubWeapon", "Ring", "Necklace", "Hat", "Shirt", "Gloves"};
}

std::string_view ToString(TypeEquipment type) {
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < TypeEquipmentCount ? kNames[i] : std::string_view{};
}

std::optional<TypeEquipment> ParseTypeEquipment(std::string_view name) {
    for (int32_t i = 0; i < TypeEquipmentCount; ++i) {
        if (kNames[i] == name) {
            return static_cast<TypeEquipment>(i);
        }
    }
    return std::nullopt;
}

}  // namespace TemplateSystems
