#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "game/gameplay/common/ManualSingletonMono.h"
#include "game/gameplay/skills/SkillCardData.h"
#include "game/gameplay/skills/SkillDatabase.h"
#include "game/gameplay/skills/SkillSpec.h"

namespace Korvex {

// The skills learned in the running level, the choice of the skills each level-up offers and
// what learning one does: summon or upgrade a hero through the player controller, or raise the
// base's stats.
class SkillManager : public ManualSingletonMono<SkillManager> {
  public:
    // Authored.
    std::shared_ptr<const SkillDatabase> database;

    const SkillDatabase* Database() const { return database.get(); }
    // The learned skills, in learning order.
    const std::vector<SkillSpec>& GetSkills() const { return _lstSkill; }

    // Once per game scene: an empty learned list.
    void Initialize();
    // At every level start: the previous level's skills are forgotten.
    void Reload();

    // The learned entry of that skill, or none.
    const SkillSpec* GetSkill(const SkillData& skill) const;
    // The learned entries of one ability kind, in learning order.
    std::vector<const SkillSpec*> GetListSkillWithType(AbilityType type) const;

    // Learns the skill (one level more when already learned) and applies its effects for the
    // new level.
    void LearnSkill(const SkillData& skillData);
    // Does nothing for an id that names no skill.
    void LearnSkill(std::string_view id);

    // Up to `num` skills to offer: at most one hero skill and then passive ones, or hero
    // skills only at the player levels of Define::heroOnlyLevels.
    std::vector<const SkillData*> GetRandomSkills(int num) const;
    // The cards of GetRandomSkills(3), in that order.
    std::vector<SkillCardData> GetAvailableSkillCards() const;
    // One skill as its card shows it, for the level learning it would give.
    SkillCardData ToCard(const SkillData& skill) const;

  private:
    SkillSpec* FindSpec(const SkillData& skill);
    void ApplyPassiveEffects(const SkillSpec& learned);
    void ApplyHeroEffects(const SkillSpec& learned);
    int LearnedCount(AbilityType type) const;

    std::vector<SkillSpec> _lstSkill;
};

}  // namespace Korvex
