#include "game/gameplay/common/ElementType.h"

#include <array>

namespace {
constexpr std::array<std::string_view, ElementTypeCount> kNames = {"None", "Fire", "Ice",
                                                                   "Electric", "Wind"};
}

std::string_view ToString(ElementType type) {
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < ElementTypeCount ? kNames[i] : std::string_view{};
}

std::optional<ElementType> ParseElementType(std::string_view name) {
    for (int32_t i = 0; i < ElementTypeCount; ++i) {
        if (kNames[i] == name) {
            return static_cast<ElementType>(i);
        }
    }
    return std::nullopt;
}
