#include "game/gameplay/common/HitType.h"

#include <array>

namespace {
constexpr std::array<std::string_view, HitTypeCount> kNames = {"Hit", "HitResist", "HitWeakness"};
}

std::string_view ToString(HitType type) {
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < HitTypeCount ? kNames[i] : std::string_view{};
}

std::optional<HitType> ParseHitType(std::string_view name) {
    for (int32_t i = 0; i < HitTypeCount; ++i) {
        if (kNames[i] == name) {
            return static_cast<HitType>(i);
        }
    }
    return std::nullopt;
}
