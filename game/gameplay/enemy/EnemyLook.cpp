#include "game/gameplay/enemy/EnemyLook.h"

#include <array>

namespace Korvex::Combat {

namespace {
constexpr std::array<std::string_view, 3> kKinds = {"Normal", "Ranged", "Booming"};
constexpr std::array<std::string_view, 9> kShapes = {
    "Walker", "Runner", "Brute", "Bloater", "Spitter", "Caster", "Horned", "Crystal", "Armoured"};

template <size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < N ? names[static_cast<size_t>(i)]
                                                : std::string_view{};
}
}  // namespace

std::string_view ToString(EnemyKind value) {
    return NameOf(kKinds, static_cast<int32_t>(value));
}

std::string_view ToString(EnemyShape value) {
    return NameOf(kShapes, static_cast<int32_t>(value));
}

}  // namespace Korvex::Combat
