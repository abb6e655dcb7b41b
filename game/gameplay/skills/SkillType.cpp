/*
 * Turns a SkillType into its name through a table, checking the range before the lookup.
 */
#include "game/gameplay/skills/SkillType.h"

#include <array>

namespace {
// In the enum's numeric order, since the value is the index.
constexpr std::array<std::string_view, SkillTypeCount> kNames = {"SpawnHero", "UpgradeSkill",
                                                                 "Resource", "SpecialAbility"};
}  // namespace

std::string_view ToString(SkillType value) {
    const auto i = static_cast<int32_t>(value);
    return i >= 0 && i < SkillTypeCount ? kNames[i] : std::string_view{};
}
