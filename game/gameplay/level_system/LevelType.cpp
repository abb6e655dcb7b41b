#include "game/gameplay/level_system/LevelType.h"

#include <array>

namespace Korvex::Combat {

namespace {
constexpr std::array<std::string_view, LevelTypeCount> kNames = {"Default", "Boss"};
}

std::string_view ToString(LevelType type) {
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < LevelTypeCount ? kNames[i] : std::string_view{};
}

std::optional<LevelType> ParseLevelType(std::string_view name) {
    for (int32_t i = 0; i < LevelTypeCount; ++i) {
        if (kNames[i] == name) {
            return static_cast<LevelType>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Korvex::Combat
