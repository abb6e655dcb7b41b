#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvex::Combat {

// The kind of an enemy record.
enum class EnemyType : int32_t {
    NormalZombie = 0,
    PoisonousZombie = 1,
    TankingZombie = 2,
    HuntingZombie = 3,
    BoomingZombie = 4,
    MageZombie = 5,
    Boss_Chapter_1 = 6,
    Boss_Chapter_2 = 7,
    Boss_Chapter_3 = 8,
};

inline constexpr int32_t EnemyTypeCount = 9;

// The value's own name; empty for a value outside the enum.
std::string_view ToString(EnemyType value);
std::optional<EnemyType> ParseEnemyType(std::string_view name);

}  // namespace Korvex::Combat
