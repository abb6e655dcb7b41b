#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/gameplay/skills/SkillData.h"

namespace Korvex {

// The skill table, in authored order.
class SkillDatabase {
  public:
    std::vector<SkillData> skilldatabase;

    // None, after logging "Skill index {0} is out of range!", for an index outside the table.
    const SkillData* GetSkill(int index) const;
    // The first skill with that Id, or none.
    const SkillData* GetSkill(std::string_view id) const;
    int GetSkillCount() const { return static_cast<int>(skilldatabase.size()); }

    // The id (in the hero table) of the hero summoned by the first hero skill offered from the
    // chapter after `chapterIndex`; empty when there is none.
    std::string GetHeroesUnlockedAtChapter(int chapterIndex) const;
    // The hero ids of every hero skill offered before `chapterIndex`, in table order.
    std::vector<std::string> GetUnlockedHeroIds(int chapterIndex) const;
};

}  // namespace Korvex
