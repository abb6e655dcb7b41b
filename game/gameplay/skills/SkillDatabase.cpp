/*
 * Finds skills by index or id and works out which heroes the chapters unlock. The hero queries
 * filter the table by ability type and chapter, take the summon from a skill's first effect, then
 * ask the player controller's hero table for the id. Skills are walked in table order, which
 * decides the order of the ids and which match comes first.
 */
#include "game/gameplay/skills/SkillDatabase.h"

#include "engine/core/Log.h"
#include "game/gameplay/skills/PlayerControllerSeam.h"

namespace Korvex {

namespace {

// A hero skill that summons nobody (no effects, or a first effect that is not a summon) is
// passed over, with a warning, as is a summoned hero without a record.
const HeroSummonSkillEffect* SummonOf(const SkillData& skill) {
    const HeroSummonSkillEffect* effect = skill.FirstHeroEffect();
    if (!effect) {
        Engine::Log::Warning("[Skill Database] Hero skill " + skill.Id +
                             " summons no hero: its first effect is not a summon");
    }
    return effect;
}

std::optional<std::string> SummonedHeroId(const SkillData& skill,
                                          const HeroSummonSkillEffect& effect) {
    // Without an installed hook this finds no record, so each hero asked for is dropped with a
    // warning.
    auto record = PlayerControllerSeam::GetCharacter(effect.HeroeType());
    if (!record) {
        Engine::Log::Warning("[Skill Database] Hero skill " + skill.Id + " summons " +
                             std::string(ToString(effect.HeroeType())) +
                             ", which has no hero record");
        return std::nullopt;
    }
    return record->id;
}

}  // namespace

const SkillData* SkillDatabase::GetSkill(int index) const {
    if (index < 0 || index >= GetSkillCount()) {
        Engine::Log::Error("Skill index " + std::to_string(index) + " is out of range!");
        return nullptr;
    }
    return &skilldatabase[static_cast<size_t>(index)];
}

// The first match wins if ids repeat, and an unknown id gives null without a log entry, unlike a
// bad index.
const SkillData* SkillDatabase::GetSkill(std::string_view id) const {
    for (const SkillData& skill : skilldatabase) {
        if (skill.Id == id) {
            return &skill;
        }
    }
    return nullptr;
}

std::string SkillDatabase::GetHeroesUnlockedAtChapter(int chapterIndex) const {
    for (const SkillData& skill : skilldatabase) {
        // The match is exact: a skill with chapterIndexRepair 2 is reported for chapter 2 only,
        // and one with -1 for none from 0 up.
        if (skill.abilityType != AbilityType::Hero || skill.chapterIndexRepair != chapterIndex) {
            continue;
        }
        if (const HeroSummonSkillEffect* effect = SummonOf(skill)) {
            return SummonedHeroId(skill, *effect).value_or(std::string());
        }
    }
    return {};
}

std::vector<std::string> SkillDatabase::GetUnlockedHeroIds(int chapterIndex) const {
    std::vector<std::string> ids;
    for (const SkillData& skill : skilldatabase) {
        // Strictly below: a skill with chapterIndexRepair 2 is left out at chapter 2 and listed
        // from chapter 3 on, while -1 is listed from chapter 0.
        if (skill.abilityType != AbilityType::Hero || skill.chapterIndexRepair >= chapterIndex) {
            continue;
        }
        if (const HeroSummonSkillEffect* effect = SummonOf(skill)) {
            if (auto id = SummonedHeroId(skill, *effect)) {
                ids.push_back(std::move(*id));
            }
        }
    }
    return ids;
}

}  // namespace Korvex
