/*
 * Stands in for the hero base and builds skill data for tests that run without a real player
 * controller. A base installs hooks into the controller seam when built and clears them when
 * destroyed, so skill effects that go through the seam read and change its public members, which a
 * test can set or inspect directly. The free functions build one-effect skills and wrap them in a
 * database to hand to a skill manager.
 */
#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/Curve.h"
#include "game/gameplay/core/PlayerStatsManager.h"
#include "game/gameplay/skills/HeroSummonSkillEffect.h"
#include "game/gameplay/skills/PassiveSkillEffect.h"
#include "game/gameplay/skills/PlayerControllerSeam.h"
#include "game/gameplay/skills/SkillData.h"
#include "game/gameplay/skills/SkillDatabase.h"

namespace Korvex::Testing {

// A base with a row of `slots` hero slots (the main hero in the first), its stats and a hero
// table, standing in for the player controller behind the seam.
class FakeBase {
  public:
    explicit FakeBase(int slots = 4) : slots_(slots) {
        placed.push_back(HeroeType::Main);
        // Every hero type starts with a record named after its number, so type 2 is called "2". A
        // test that erases a record makes that hero unknown to the hooks below.
        for (int32_t t = 0; t < HeroeTypeCount; ++t) {
            records[static_cast<HeroeType>(t)] = {std::to_string(t), ElementType::Wind};
        }
        // The hooks capture this, so they hold only while the base stays alive at the same
        // address. That is why copying is deleted below.
        PlayerControllerSeam::Hooks hooks;
        hooks.StatsManager = [this] { return &stats; };
        hooks.IsFullHeroes = [this] { return static_cast<int>(placed.size()) == slots_; };
        hooks.HasCharacter = [this](HeroeType type) {
            return std::find(placed.begin(), placed.end(), type) != placed.end();
        };
        hooks.SpawnCharacter = [this](HeroeType type) {
            // A full base or a type without a record leaves the row as it was. A type already
            // placed is not refused here, so spawning it twice takes two slots.
            if (static_cast<int>(placed.size()) < slots_ && records.contains(type)) {
                placed.push_back(type);
            }
        };
        hooks.UpgradeCharacter = [this](HeroeType type) { ++upgrades[type]; };
        hooks.GetCharacter =
            [this](HeroeType type) -> std::optional<PlayerControllerSeam::HeroRecord> {
            auto it = records.find(type);
            if (it == records.end()) {
                return std::nullopt;
            }
            return it->second;
        };
        // Hands back a copy, so a caller can loop over the heroes while spawning changes the row.
        hooks.Characters = [this] { return placed; };
        PlayerControllerSeam::Install(std::move(hooks));
    }
    // Clears the seam as a whole, so keep one base alive at a time: the end of one would also take
    // away the hooks of another.
    ~FakeBase() { PlayerControllerSeam::Clear(); }
    FakeBase(const FakeBase&) = delete;
    FakeBase& operator=(const FakeBase&) = delete;

    PlayerStatsManager stats;
    std::vector<HeroeType> placed;
    std::map<HeroeType, int> upgrades;
    std::map<HeroeType, PlayerControllerSeam::HeroRecord> records;

  private:
    int slots_;
};

// A curve through (level, factor) points, straight between them.
inline Engine::Curve Levels(std::vector<std::pair<float, float>> points) {
    std::vector<Engine::Curve::Key> keys;
    for (auto [t, v] : points) {
        keys.push_back({t, v, 0, 0});
    }
    return Engine::Curve::Linear(std::move(keys));
}

// The default curve runs from (0, 0) to (5, 5), so the factor equals the level in that range: 2 at
// level 2.
inline SkillData PassiveSkill(std::string id, StatType stat, float value,
                              Engine::Curve curve = Levels({{0, 0}, {5, 5}}),
                              std::string description = "+{0}", bool percentage = false) {
    auto effect = std::make_shared<PassiveSkillEffect>();
    effect->statType = stat;
    effect->value = value;
    effect->description = std::move(description);
    effect->isPercentageFormat = percentage;
    effect->ScalingFunction = std::move(curve);
    SkillData skill;
    // Id takes a copy before the next line moves the string away; swapped, Id would be left with a
    // moved-from string.
    skill.Id = id;
    skill.skillName = std::move(id);
    skill.abilityType = AbilityType::Passive;
    skill.skillType = ::SkillType::Resource;
    skill.effects.push_back(std::move(effect));
    return skill;
}

// The default index of -1 lies below chapter 0, so under the strict comparison in
// SkillOfferChapterTest the hero can be offered from the first chapter on.
inline SkillData HeroSkill(std::string id, HeroeType type, int chapterIndexRepair = -1) {
    auto effect = std::make_shared<HeroSummonSkillEffect>();
    effect->heroeType = type;
    for (int level = 1; level <= 5; ++level) {
        // Levels count from 1 to 5, so the id "mage" reads "mage level 3" at level 3. The id must
        // still be whole here, as it is moved into skillName further down.
        effect->heroDescriptions.push_back({level, id + " level " + std::to_string(level)});
    }
    SkillData skill;
    skill.Id = id;
    skill.skillName = std::move(id);
    skill.abilityType = AbilityType::Hero;
    skill.skillType = ::SkillType::SpawnHero;
    skill.chapterIndexRepair = chapterIndexRepair;
    skill.effects.push_back(std::move(effect));
    return skill;
}

inline std::shared_ptr<SkillDatabase> Table(std::vector<SkillData> skills) {
    auto table = std::make_shared<SkillDatabase>();
    table->skilldatabase = std::move(skills);
    return table;
}

}  // namespace Korvex::Testing
