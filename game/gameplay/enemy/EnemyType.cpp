#include "game/gameplay/enemy/EnemyType.h"

#include <array>

namespace Korvex::Combat {

namespace {
constexpr std::array<std::string_view, EnemyTypeCount> kNames = {
    "NormalZombie", "PoisonousZombie", "TankingZombie",  "HuntingZombie", "BoomingZombie",
    "MageZombie",   "Boss_Chapter_1",  "Boss_Chapter_2", "Boss_Chapter_3"};
}

std::string_view ToString(EnemyType value) {
    const auto i = static_cast<int32_t>(value);
    return i >= 0 && i < EnemyTypeCount ? kNames[i] : std::string_view{};
}

std::optional<EnemyType> ParseEnemyType(std::string_view name) {
    for (int32_t i = 0; i < EnemyTypeCount; ++i) {
        if (kNames[i] == name) {
            return static_cast<EnemyType>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Korvex::Combat
