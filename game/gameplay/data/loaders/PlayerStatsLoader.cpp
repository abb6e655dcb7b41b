#include "game/gameplay/data/loaders/PlayerStatsLoader.h"

#include <string_view>
#include <utility>

namespace Korvex {

namespace {

bool Positive(float v) {
    return v > 0.0f;
}
bool NotNegative(float v) {
    return v >= 0.0f;
}

// A value that breaks its rule is reported and the start value stays as it was.
template <class T, class Rule>
void ReadKept(ContentObject& object, std::string_view name, T& out, Rule&& isValid,
              std::string_view requirement) {
    T value = out;
    if (object.ReadChecked(name, value, std::forward<Rule>(isValid), requirement)) {
        out = value;
    }
}

void ReadFactor(ContentObject& object, std::string_view name, float& out) {
    ReadKept(object, name, out, NotNegative, "must not be negative");
}

void ReadPlayerStats(const ContentValue& root, GameContent& content) {
    PlayerStatsData& data = content.playerStatsData;
    ContentObject object(root);
    // Every member is optional: an absent one keeps its default.
    ReadKept(object, "initialMaxHealth", data.initialMaxHealth, Positive,
             "must be positive: the base would fall at the first hit");
    ReadFactor(object, "initialProjectileSpeed", data.initialProjectileSpeed);
    ReadFactor(object, "initialCooldownReduction", data.initialCooldownReduction);
    ReadFactor(object, "initialHealthRegeneration", data.initialHealthRegeneration);
    ReadFactor(object, "initialSkillDuration", data.initialSkillDuration);
    ReadFactor(object, "initialSkillRange", data.initialSkillRange);
    ReadFactor(object, "initialAttackPower", data.initialAttackPower);
    ReadFactor(object, "initialGoldGain", data.initialGoldGain);
    ReadKept(
        object, "initialDamageReduction", data.initialDamageReduction,
        [](float v) { return v >= 0.0f && v < 1.0f; },
        "must lie in 0..1 with 1 left out: from 1 up the base takes no damage at all");
    ReadFactor(object, "initialMoveSpeed", data.initialMoveSpeed);
    ReadFactor(object, "initialResourcePerTap", data.initialResourcePerTap);
    ReadKept(
        object, "initialAutoClick", data.initialAutoClick, [](int v) { return v >= 0; },
        "must not be negative");
    ReadFactor(object, "initialResourceOnKill", data.initialResourceOnKill);
    ReadFactor(object, "initialResourceMultiplier", data.initialResourceMultiplier);
    ReadFactor(object, "initialResourcePerSecond", data.initialResourcePerSecond);
    // The experience curve is asked for the level after this one, and it starts at 1.
    ReadKept(
        object, "initialLevel", data.initialLevel, [](int v) { return v >= 0; },
        "must not be negative");
    ReadKept(
        object, "initialExperience", data.initialExperience, [](double v) { return v >= 0.0; },
        "must not be negative");
    object.End();
}

}  // namespace

void LoadPlayerStatsContent(ContentLoad& load, GameContent& content) {
    load.ReadFile("player_stats.json",
                  [&](const ContentValue& root) { ReadPlayerStats(root, content); });
}

}  // namespace Korvex
