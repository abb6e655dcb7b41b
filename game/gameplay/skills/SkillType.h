#pragma once
#include <cstdint>
#include <string_view>

// The colour scheme of a skill's card; SpawnHero cards also show the summoned hero's element.
enum class SkillType : int32_t {
    SpawnHero = 0,
    UpgradeSkill = 1,
    Resource = 2,
    SpecialAbility = 3,
};

inline constexpr int32_t SkillTypeCount = 4;

// The value's own name; empty for a value outside the enum.
std::string_view ToString(SkillType value);
