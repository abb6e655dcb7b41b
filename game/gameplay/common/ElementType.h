#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The element of a shot or an enemy. Fire beats Ice, Ice beats Electric, Electric beats Wind,
// Wind beats Fire; None is neutral.
enum class ElementType : int32_t {
    None = 0,
    Fire = 1,
    Ice = 2,
    Electric = 3,
    Wind = 4,
};

inline constexpr int32_t ElementTypeCount = 5;

// The enum's own name ("Fire"); empty for a value outside the enum.
std::string_view ToString(ElementType type);
std::optional<ElementType> ParseElementType(std::string_view name);
