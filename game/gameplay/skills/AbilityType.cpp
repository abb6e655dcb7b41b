/*
 * Names an ability type by using its value as a table index, so the names must follow the enum's
 * order.
 */
#include "game/gameplay/skills/AbilityType.h"

#include <array>

namespace Korvex {

namespace {
constexpr std::array<std::string_view, AbilityTypeCount> kNames = {"Active", "Passive", "Hero"};
}  // namespace

std::string_view ToString(AbilityType value) {
    const auto i = static_cast<int32_t>(value);
    return i >= 0 && i < AbilityTypeCount ? kNames[i] : std::string_view{};
}

}  // namespace Korvex
