#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvex::Combat {

// A normal round, or the boss round that closes a chapter.
enum class LevelType : int32_t {
    Default = 0,
    Boss = 1,
};

inline constexpr int32_t LevelTypeCount = 2;

std::string_view ToString(LevelType type);
std::optional<LevelType> ParseLevelType(std::string_view name);

}  // namespace Korvex::Combat
