/*
 * Reads the skill database from skills.json and checks it as a whole. ReadSkills builds one
 * SkillData for each element of the list; ReadSkill reads its members and lets ReadEffect choose
 * the effect class by the "type" text. Faulty skills stay in the list, because CheckHeroes matches
 * skills to JSON elements by index. That check also looks into content.progressionTables, so the
 * progression tables have to be loaded before the skills. The two closing checks need the full
 * list: one looks at which heroes are summoned, the other at what the first chapter can offer.
 */
#include "game/gameplay/data/loaders/SkillsLoader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "game/gameplay/data/ContentCurve.h"
#include "game/gameplay/skills/PassiveSkillEffect.h"
#include "game/gameplay/skills/SkillSpec.h"

namespace Korvex {

namespace {

// The fault text in ReadSpecialDescriptions spells the range out as 1 to 5, so it has to change
// together with this constant.
constexpr int kMaxLevel = SkillSpec::kMaxLevel;
// These two texts are compared with the "type" member of each effect, so renaming one means
// changing the content as well.
constexpr const char* kPassiveEffect = "PassiveSkillEffect";
constexpr const char* kHeroEffect = "HeroSummonSkillEffect";

bool NotEmpty(const std::string& text) {
    return !text.empty();
}

bool IsLevel(int level) {
    return level >= 1 && level <= kMaxLevel;
}

// Special texts may cover only some levels and come in any order, but a level may appear once:
// with levels 2, 4, 2 the third entry gets the fault.
void ReadSpecialDescriptions(const ContentValue& list, std::vector<EffectDescription>& out) {
    std::set<int> levels;
    for (const ContentValue& element : list.Elements()) {
        ContentObject object(element);
        EffectDescription entry;
        const bool level =
            object.ReadChecked("level", entry.level, IsLevel, "must be a skill level from 1 to 5",
                               ContentObject::Presence::Required);
        object.ReadChecked("description", entry.description, NotEmpty, "must not be empty",
                           ContentObject::Presence::Required);
        object.End();
        // The level is compared only if it was read and accepted. Otherwise two entries with bad
        // levels could also be reported as repeats of whatever value the field holds.
        if (level && !levels.insert(entry.level).second) {
            element.Fault("a second text for level " + std::to_string(entry.level));
        }
        out.push_back(std::move(entry));
    }
}

// The effect is returned even when a member was refused; the faults are recorded on the object,
// and the caller gets no separate sign of failure.
std::shared_ptr<SkillEffect> ReadPassiveEffect(ContentObject& object) {
    auto effect = std::make_shared<PassiveSkillEffect>();
    object.ReadChecked(
        "statType", effect->statType,
        [](StatType type) { return type != StatType::Heal && type != StatType::GetGold; },
        "must be a stat of the base (Heal and GetGold are effects no skill can raise)",
        ContentObject::Presence::Required);
    // Besides NaN this refuses infinity, which an ordinary range comparison could let through.
    // Negative values are allowed.
    object.ReadChecked(
        "value", effect->value, [](float v) { return std::isfinite(v); }, "must be a number",
        ContentObject::Presence::Required);
    // A text such as "Attack +{0}" passes; one without the marker would leave the number no place
    // on the card.
    object.ReadChecked(
        "description", effect->description,
        [](const std::string& text) { return text.find("{0}") != std::string::npos; },
        "must hold {0}, where the card shows the number", ContentObject::Presence::Required);
    object.Read("isPercentageFormat", effect->isPercentageFormat);
    if (auto special = object.Member("specialDescriptions")) {
        ReadSpecialDescriptions(*special, effect->specialDescriptions);
    }
    // Required here, unlike in ReadHeroEffect, because a passive effect is given no curve of its
    // own beforehand.
    object.ReadRequired("ScalingFunction", effect->ScalingFunction);
    return effect;
}

std::shared_ptr<SkillEffect> ReadHeroEffect(ContentObject& object) {
    auto effect = std::make_shared<HeroSummonSkillEffect>();
    object.ReadChecked(
        "heroeType", effect->heroeType, [](HeroeType type) { return type != HeroeType::Main; },
        "must be a hero that can be summoned (Main stands in the first slot from the start)",
        ContentObject::Presence::Required);
    // Level against the curve: a hero card's number is the level itself unless authored.
    effect->ScalingFunction = Engine::Curve::Line(0, 0, kMaxLevel, kMaxLevel);
    // Must follow the assignment above: an authored curve then replaces the straight line, and
    // without one the line stays.
    object.Read("ScalingFunction", effect->ScalingFunction);
    if (auto list = object.Required("heroDescriptions")) {
        const std::vector<ContentValue> entries = list->Elements();
        for (size_t k = 0; k < entries.size(); ++k) {
            ContentObject entry(entries[k]);
            HeroDescription text;
            // Texts are tied to levels by position: entry 0 must say level 1, entry 1 level 2 and
            // so on. A gap, a repeat or a swapped pair therefore shows up as a wrong level.
            const int expected = static_cast<int>(k) + 1;
            entry.ReadChecked(
                "level", text.level, [expected](int level) { return level == expected; },
                "must be " + std::to_string(expected) + ": entry " + std::to_string(k) +
                    " holds the text of level " + std::to_string(expected),
                ContentObject::Presence::Required);
            entry.ReadChecked("description", text.description, NotEmpty, "must not be empty",
                              ContentObject::Presence::Required);
            entry.End();
            // Stored even after a fault, so that the index of a text remains its level minus one.
            effect->heroDescriptions.push_back(std::move(text));
        }
        // The count is judged only for a real array, since any other value has no number of
        // entries to compare.
        if (list->Json().is_array() && entries.size() != static_cast<size_t>(kMaxLevel)) {
            list->Fault("needs one text for each of the " + std::to_string(kMaxLevel) +
                        " levels, found " + std::to_string(entries.size()));
        }
    }
    return effect;
}

// Returns null if the value cannot be read as an object or its type is not one of the two known
// names. An effect of the wrong kind for the ability is still read in full and returned, so faults
// inside it are recorded along with the mismatch.
std::shared_ptr<const SkillEffect> ReadEffect(const ContentValue& value, AbilityType ability) {
    ContentObject object(value);
    if (!object.Valid()) {
        return nullptr;
    }
    std::string type;
    object.ReadRequired("type", type);
    const char* expected = ability == AbilityType::Hero ? kHeroEffect : kPassiveEffect;
    std::shared_ptr<SkillEffect> effect;
    if (type == kPassiveEffect) {
        effect = ReadPassiveEffect(object);
    } else if (type == kHeroEffect) {
        effect = ReadHeroEffect(object);
    } else if (!type.empty()) {
        object.Fault("unknown effect type \"" + type + "\" (expected " + kPassiveEffect + " or " +
                     kHeroEffect + ")");
    }
    object.End();
    // For example, a Hero skill with a PassiveSkillEffect gets this fault, because expected is
    // then HeroSummonSkillEffect.
    if (effect && type != expected) {
        object.Fault(std::string("a ") + std::string(ToString(ability)) + " skill applies " +
                     expected + "s only: this effect would do nothing");
    }
    return effect;
}

void ReadSkill(const ContentValue& value, SkillData& skill) {
    ContentObject object(value);
    if (!object.Valid()) {
        return;
    }
    object.ReadChecked("Id", skill.Id, NotEmpty, "must not be empty",
                       ContentObject::Presence::Required);
    object.ReadChecked("skillName", skill.skillName, NotEmpty, "must not be empty",
                       ContentObject::Presence::Required);
    // Has to be read before "effects": ReadEffect takes skill.abilityType to decide which kind of
    // effect belongs to the skill.
    object.ReadChecked(
        "abilityType", skill.abilityType,
        [](AbilityType type) { return type != AbilityType::Active; },
        "must be Passive or Hero (Active skills are never offered)",
        ContentObject::Presence::Required);
    object.ReadRequired("skillType", skill.skillType);
    object.ReadChecked(
        "chapterIndexRepair", skill.chapterIndexRepair, [](int v) { return v >= -1; },
        "must be -1 (offered from the first chapter) or more");
    if (auto list = object.Required("effects")) {
        for (const ContentValue& element : list->Elements()) {
            if (auto effect = ReadEffect(element, skill.abilityType)) {
                skill.effects.push_back(std::move(effect));
            }
        }
        // Looks at the JSON and not at skill.effects, as effects that could not be built were
        // dropped above. A list with a single broken effect is thus not called empty too.
        if (list->Json().is_array() && list->Json().empty()) {
            list->Fault("a skill needs at least one effect: the first gives its card its text");
        }
    }
    object.End();
}

// Every hero but the main one is summoned by exactly one hero skill, whose hero has a record in
// the progression tables.
void CheckHeroes(const ContentValue& list, const std::vector<SkillData>& skills,
                 const GameContent& content) {
    // One counter for each hero type, indexed by the number of the enum value.
    std::array<int, HeroeTypeCount> summons{};
    const auto& json = list.Json();
    // Element i of the JSON must be the source of skill i, or the faults would point at the wrong
    // entry. This holds because ReadSkills appends exactly one skill for each element, faulty or
    // not, to a list that starts out empty.
    for (size_t i = 0; i < skills.size() && i < json.size(); ++i) {
        const SkillData& skill = skills[i];
        const HeroSummonSkillEffect* summon = skill.FirstHeroEffect();
        if (skill.abilityType != AbilityType::Hero || !summon) {
            continue;
        }
        const auto type = static_cast<size_t>(summon->HeroeType());
        // The first skill for a hero passes; the second and each later one gets a fault at its own
        // entry.
        if (++summons[type] > 1) {
            list.Child(i, json[i])
                .Fault("a second hero skill for " + std::string(ToString(summon->HeroeType())));
        }
        const auto& heroes = content.progressionTables.herosInfoData;
        // A table that did not load has its own fault already.
        if (heroes) {
            // Hero records are keyed by the enum value written as a decimal number: the type with
            // value 3 is looked up as Id "3".
            const std::string id = std::to_string(type);
            const bool found = std::any_of(heroes->Data.begin(), heroes->Data.end(),
                                           [&](const auto& hero) { return hero.Id == id; });
            if (!found) {
                list.Child(i, json[i])
                    .Fault("summons " + std::string(ToString(summon->HeroeType())) +
                           ", which has no record (Id \"" + id +
                           "\") in progression/heroes_info.json");
            }
        }
    }
    // Starts at 1 to leave out the main hero, whom ReadHeroEffect does not accept as a summon.
    for (int32_t type = 1; type < HeroeTypeCount; ++type) {
        if (summons[static_cast<size_t>(type)] == 0) {
            list.Fault("no hero skill summons " +
                       std::string(ToString(static_cast<HeroeType>(type))));
        }
    }
}

// The first level-up of the first chapter offers three cards: an ordinary offer holds one
// hero card at most, so two passive skills at least must be offered there.
void CheckFirstChapterOffer(const ContentValue& list, const std::vector<SkillData>& skills) {
    int offered = 0;
    int passive = 0;
    for (const SkillData& skill : skills) {
        // Only a negative chapterIndexRepair counts as offered from the first chapter; a skill
        // with 0 is not counted.
        if (skill.chapterIndexRepair < 0 && skill.abilityType != AbilityType::Active) {
            ++offered;
            passive += skill.abilityType == AbilityType::Passive ? 1 : 0;
        }
    }
    // Both limits matter. Two passive skills and one hero skill pass with 3 and 2, while one
    // passive and four hero skills fail with 5 and 1, as only one of those heroes could fill a
    // card.
    if (offered < 3 || passive < 2) {
        list.Fault("the first chapter offers " + std::to_string(offered) + " skills (" +
                   std::to_string(passive) +
                   " passive): a level-up there needs three cards, two of them passive; "
                   "chapterIndexRepair -1 offers a skill from the first chapter");
    }
}

void ReadSkills(const ContentValue& root, GameContent& content) {
    ContentObject file(root);
    auto list = file.Required("skilldatabase");
    file.End();
    if (!list || !list->ExpectArray()) {
        return;
    }
    std::vector<SkillData>& skills = content.skillDatabase.skilldatabase;
    std::set<std::string> ids;
    const std::vector<ContentValue> elements = list->Elements();
    for (const ContentValue& element : elements) {
        SkillData skill;
        ReadSkill(element, skill);
        // An empty Id is left out of the comparison, or two skills without one would be reported
        // as sharing it.
        if (!skill.Id.empty() && !ids.insert(skill.Id).second) {
            element.Fault("a second skill with Id \"" + skill.Id + "\"");
        }
        // A skill with a repeated Id is kept as well: skipping it would shift the indices
        // CheckHeroes relies on.
        skills.push_back(std::move(skill));
    }
    CheckHeroes(*list, skills, content);
    CheckFirstChapterOffer(*list, skills);
}

}  // namespace

void LoadSkillsContent(ContentLoad& load, GameContent& content) {
    load.ReadFile("skills.json", [&](const ContentValue& root) { ReadSkills(root, content); });
}

}  // namespace Korvex
