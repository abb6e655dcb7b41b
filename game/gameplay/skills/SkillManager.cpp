/*
 * Keeps the list of skills learned in a level, draws the skills a level-up can offer, and applies
 * what a chosen one does. An offer runs from the database through GetRandomSkills to ToCard. A
 * choice comes back through LearnSkill, which raises the level first and then applies passive or
 * hero effects for the new level. Stats and heroes are reached through PlayerControllerSeam, so
 * the learned list is the only state kept here. Its entries point into the database's table, which
 * must stay in place while skills are learned.
 */
#include "game/gameplay/skills/SkillManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/gameplay/common/Define.h"
#include "game/gameplay/core/LevelFlowSeam.h"
#include "game/gameplay/core/PlayerStatsManager.h"
#include "game/gameplay/skills/PassiveSkillEffect.h"
#include "game/gameplay/skills/PlayerControllerSeam.h"

namespace Korvex {

namespace {

int CurrentChapterIndex() {
    return LevelFlowSeam::CurrentChapterIndex();
}

// Distinct uniform draws from `pool` appended to `result` until it holds `num` skills or every
// index has been drawn.
void DrawDistinct(const std::vector<const SkillData*>& pool, size_t num,
                  std::vector<const SkillData*>& result) {
    // Draws by rejection: an index already taken is drawn again, and the drawn count ends the loop
    // once the pool is used up. The limit counts what `result` already holds, so with num 3 and
    // one hero in it, two more are added. An empty pool never reaches Range.
    std::vector<bool> drawn(pool.size(), false);
    size_t drawnCount = 0;
    while (result.size() < num && drawnCount < pool.size()) {
        const int index = Engine::Random::Range(0, static_cast<int>(pool.size()));
        if (drawn[static_cast<size_t>(index)]) {
            continue;
        }
        drawn[static_cast<size_t>(index)] = true;
        ++drawnCount;
        result.push_back(pool[static_cast<size_t>(index)]);
    }
}

}  // namespace

void SkillManager::Initialize() {
    _lstSkill.clear();
}

void SkillManager::Reload() {
    _lstSkill.clear();
}

// Entries match by address, not by Id, so the argument must be the database's own element; a copy
// of it counts as not learned.
const SkillSpec* SkillManager::GetSkill(const SkillData& skill) const {
    for (const SkillSpec& learned : _lstSkill) {
        if (learned.skillData == &skill) {
            return &learned;
        }
    }
    return nullptr;
}

// The cast is sound because this method is non-const, so the entry behind the pointer is not a
// const object.
SkillSpec* SkillManager::FindSpec(const SkillData& skill) {
    return const_cast<SkillSpec*>(std::as_const(*this).GetSkill(skill));
}

// The pointers lead into _lstSkill. Learning a new skill can move its entries, so use the result
// before the next LearnSkill and don't store it.
std::vector<const SkillSpec*> SkillManager::GetListSkillWithType(AbilityType type) const {
    std::vector<const SkillSpec*> list;
    for (const SkillSpec& learned : _lstSkill) {
        if (learned.skillData && learned.skillData->abilityType == type) {
            list.push_back(&learned);
        }
    }
    return list;
}

int SkillManager::LearnedCount(AbilityType type) const {
    return static_cast<int>(GetListSkillWithType(type).size());
}

// There is no cap here: the top level only keeps a skill out of the offers. Effects come after the
// level change because both appliers read learned.level as the level just reached.
void SkillManager::LearnSkill(const SkillData& skillData) {
    SkillSpec* learned = FindSpec(skillData);
    if (learned) {
        learned->level += 1;
    } else {
        _lstSkill.push_back(SkillSpec{1, &skillData});
        // Taken after push_back, since growing the vector can move its entries.
        learned = &_lstSkill.back();
    }
    ApplyPassiveEffects(*learned);
    ApplyHeroEffects(*learned);
}

void SkillManager::LearnSkill(std::string_view id) {
    if (!database) {
        return;
    }
    if (const SkillData* skill = database->GetSkill(id)) {
        LearnSkill(*skill);
    }
}

// Runs once per level gained and hands the stats the effect's delta for that level, not its
// GetEffectValue. Without a stats manager the skill keeps its new level but raises nothing.
void SkillManager::ApplyPassiveEffects(const SkillSpec& learned) {
    if (learned.skillData->abilityType != AbilityType::Passive) {
        return;
    }
    PlayerStatsManager* stats = PlayerControllerSeam::StatsManager();
    if (!stats) {
        Engine::Log::Warning("[Skill Manager] No player stats to raise for skill " +
                             learned.skillData->Id);
        return;
    }
    for (const auto& effect : learned.skillData->effects) {
        if (const auto* passive = dynamic_cast<const PassiveSkillEffect*>(effect.get())) {
            stats->UpdateStat(passive->statType, passive->GetDeltaEffectValue(learned.level));
        }
    }
}

// The hero's presence in the row decides between upgrade and spawn, not the skill's level. A hero
// that could not be placed earlier is therefore tried again as a spawn at the next learning.
void SkillManager::ApplyHeroEffects(const SkillSpec& learned) {
    if (learned.skillData->abilityType != AbilityType::Hero) {
        return;
    }
    for (const auto& effect : learned.skillData->effects) {
        const auto* summon = dynamic_cast<const HeroSummonSkillEffect*>(effect.get());
        if (!summon) {
            continue;
        }
        const HeroeType type = summon->HeroeType();
        if (PlayerControllerSeam::HasCharacter(type)) {
            PlayerControllerSeam::UpgradeCharacter(type);
            continue;
        }
        PlayerControllerSeam::SpawnCharacter(type);
        // Asking again after the spawn is how a failed placement is noticed.
        if (!PlayerControllerSeam::HasCharacter(type)) {
            // A full row or a hero without a record: the skill stays learned at its level,
            // and the full-row offer leaves it out, since it has no hero to upgrade.
            Engine::Log::Warning("[Skill Manager] Skill " + learned.skillData->Id + " (level " +
                                 std::to_string(learned.level) + ") could not place its hero " +
                                 std::string(ToString(type)) + "; it stays learned without effect");
        }
    }
}

// Builds a hero pool and a passive pool, narrows each one whose slots are full, then draws. The
// result can be shorter than `num`, or empty, when the pools run low.
std::vector<const SkillData*> SkillManager::GetRandomSkills(int num) const {
    std::vector<const SkillData*> result;
    if (num <= 0 || !database || database->skilldatabase.empty()) {
        return result;
    }
    const int chapterIndex = CurrentChapterIndex();
    std::vector<const SkillData*> passivePool;
    std::vector<const SkillData*> heroPool;
    for (const SkillData& skill : database->skilldatabase) {
        const SkillSpec* learned = GetSkill(skill);
        // A skill opens in the chapter after its chapterIndexRepair: with 2 it is first offered at
        // chapter index 3. Skills at the top level drop out.
        if ((learned && learned->IsMaxLevel()) || skill.chapterIndexRepair >= chapterIndex) {
            continue;
        }
        if (skill.abilityType == AbilityType::Passive) {
            passivePool.push_back(&skill);
        } else if (skill.abilityType == AbilityType::Hero) {
            heroPool.push_back(&skill);
        }
    }

    // A full row: only the heroes standing in it can still be upgraded.
    if (PlayerControllerSeam::IsFullHeroes()) {
        // Rebuilt from the learned list, so no new hero can be offered when there is no place for
        // one. HasCharacter leaves out learned skills whose hero never got a place.
        heroPool.clear();
        for (const SkillSpec& learned : _lstSkill) {
            const HeroSummonSkillEffect* summon = learned.skillData->FirstHeroEffect();
            if (learned.skillData->abilityType == AbilityType::Hero && !learned.IsMaxLevel() &&
                summon && PlayerControllerSeam::HasCharacter(summon->HeroeType())) {
                heroPool.push_back(learned.skillData);
            }
        }
    }
    // With LIMIT_NUMBER_SKILL passives learned, only further levels of those are offered. If all
    // of them are at the top level, the pool ends up empty.
    if (LearnedCount(AbilityType::Passive) >= Define::LIMIT_NUMBER_SKILL) {
        passivePool.clear();
        for (const SkillSpec& learned : _lstSkill) {
            if (learned.skillData->abilityType == AbilityType::Passive && !learned.IsMaxLevel()) {
                passivePool.push_back(learned.skillData);
            }
        }
    }

    const size_t wanted = static_cast<size_t>(num);
    const PlayerStatsManager* stats = PlayerControllerSeam::StatsManager();
    // Without stats the level counts as 0, which looks up -1 in the list below.
    const int playerLevel = stats ? stats->Level() : 0;
    // The list is compared with the player level minus one: an entry of 4 matches when the player
    // is at level 5.
    const bool heroOnlyLevel =
        std::find(Define::heroOnlyLevels.begin(), Define::heroOnlyLevels.end(), playerLevel - 1) !=
        Define::heroOnlyLevels.end();
    // With fewer than three heroes to choose from, such a level falls through to the mixed offer
    // below.
    if (heroOnlyLevel && heroPool.size() >= 3) {
        DrawDistinct(heroPool, wanted, result);
        return result;
    }
    // One hero at most, placed first. For num 3 the passives then fill two places, or all three
    // when the hero pool is empty.
    if (!heroPool.empty()) {
        const SkillData* hero = heroPool[static_cast<size_t>(
            Engine::Random::Range(0, static_cast<int>(heroPool.size())))];
        result.push_back(hero);
        std::erase(passivePool, hero);
    }
    DrawDistinct(passivePool, wanted, result);
    return result;
}

SkillCardData SkillManager::ToCard(const SkillData& skill) const {
    const SkillSpec* learned = GetSkill(skill);
    // The card shows the level the choice would give. A skill at level 2 gets the text of level 3
    // and two stars; an unlearned one gets the text of level 1 and no stars.
    const int nextLevel = learned ? learned->level + 1 : 1;

    SkillCardData card;
    card.cardId = skill.Id;
    card.cardName = skill.skillName;
    card.skillType = skill.skillType;
    card.starCount = nextLevel - 1;
    // Only the first effect supplies the text, even when the skill has more.
    if (skill.effects.empty() || !skill.effects.front()) {
        Engine::Log::Warning("[Skill Manager] Skill " + skill.Id +
                             " has no effect: its card has no text");
    } else {
        card.description = skill.effects.front()->GetEffectValueString(nextLevel);
    }
    // Goes by the card's skillType, while the learning code goes by abilityType. A hero without a
    // record still gets a card, with the element left at its default.
    if (skill.skillType == ::SkillType::SpawnHero) {
        if (const HeroSummonSkillEffect* summon = skill.FirstHeroEffect()) {
            if (auto record = PlayerControllerSeam::GetCharacter(summon->HeroeType())) {
                card.elementType = record->element;
            } else {
                Engine::Log::Warning("[Skill Manager] Skill " + skill.Id + " summons " +
                                     std::string(ToString(summon->HeroeType())) +
                                     ", which has no hero record: its card shows no element");
            }
        }
    }
    return card;
}

// Each call draws anew, so two calls can give different cards; a caller that needs the same offer
// again has to keep the result.
std::vector<SkillCardData> SkillManager::GetAvailableSkillCards() const {
    std::vector<SkillCardData> cards;
    for (const SkillData* skill : GetRandomSkills(3)) {
        cards.push_back(ToCard(*skill));
    }
    return cards;
}

}  // namespace Korvex
