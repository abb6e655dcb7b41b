#pragma once
#include "game/gameplay/skills/SkillData.h"

namespace Korvex {

// One learned skill and its level (from 1).
class SkillSpec {
  public:
    static constexpr int kMaxLevel = 5;

    int level = 1;
    const SkillData* skillData = nullptr;

    // A skill at the top level (or, learned past it, above) is not offered again.
    bool IsMaxLevel() const { return level >= kMaxLevel; }
};

}  // namespace Korvex
