/*
 * Reads the numbers a player starts with from player_stats.json into content.playerStatsData.
 * LoadPlayerStatsContent gives ReadFile a callback that takes the root of the document and passes
 * it to ReadPlayerStats. Each member is then read straight into its field together with a range
 * test and the words of its fault, so a new stat needs one more read here.
 */
#include "game/gameplay/data/loaders/PlayerStatsLoader.h"

#include <string_view>

namespace Korvex {

namespace {

bool Positive(float v) {
    return v > 0.0f;
}
// NaN fails this comparison as it does the one in Positive, so neither test accepts it; zero
// passes only here.
bool NotNegative(float v) {
    return v >= 0.0f;
}

// Shared by the float stats whose one rule is to be zero or more, so that they fault with the same
// words.
void ReadFactor(ContentObject& object, std::string_view name, float& out) {
    object.ReadChecked(name, out, NotNegative, "must not be negative");
}

void ReadPlayerStats(const ContentValue& root, GameContent& content) {
    PlayerStatsData& data = content.playerStatsData;
    ContentObject object(root);
    // Every member is optional: an absent one keeps its default.
    object.ReadChecked("initialMaxHealth", data.initialMaxHealth, Positive,
                       "must be positive: the base would fall at the first hit");
    ReadFactor(object, "initialProjectileSpeed", data.initialProjectileSpeed);
    ReadFactor(object, "initialCooldownReduction", data.initialCooldownReduction);
    ReadFactor(object, "initialHealthRegeneration", data.initialHealthRegeneration);
    ReadFactor(object, "initialSkillDuration", data.initialSkillDuration);
    ReadFactor(object, "initialSkillRange", data.initialSkillRange);
    ReadFactor(object, "initialAttackPower", data.initialAttackPower);
    ReadFactor(object, "initialGoldGain", data.initialGoldGain);
    // The range is open at the top: 0.99 passes and 1.0 is refused.
    object.ReadChecked(
        "initialDamageReduction", data.initialDamageReduction,
        [](float v) { return v >= 0.0f && v < 1.0f; },
        "must lie in 0..1 with 1 left out: from 1 up the base takes no damage at all");
    ReadFactor(object, "initialMoveSpeed", data.initialMoveSpeed);
    ReadFactor(object, "initialResourcePerTap", data.initialResourcePerTap);
    object.ReadChecked(
        "initialAutoClick", data.initialAutoClick, [](int v) { return v >= 0; },
        "must not be negative");
    ReadFactor(object, "initialResourceOnKill", data.initialResourceOnKill);
    ReadFactor(object, "initialResourceMultiplier", data.initialResourceMultiplier);
    ReadFactor(object, "initialResourcePerSecond", data.initialResourcePerSecond);
    // The experience curve is asked for the level after this one, and it starts at 1.
    object.ReadCheckedUpTo(
        "initialLevel", data.initialLevel, [](int v) { return v >= 0; }, "must not be negative",
        1000, "must be at most 1000");
    // The test takes a double because the float helpers above would narrow the value before
    // comparing it.
    object.ReadChecked(
        "initialExperience", data.initialExperience, [](double v) { return v >= 0.0; },
        "must not be negative");
    object.End();
}

}  // namespace

void LoadPlayerStatsContent(ContentLoad& load, GameContent& content) {
    load.ReadFile("player_stats.json",
                  [&](const ContentValue& root) { ReadPlayerStats(root, content); });
}

}  // namespace Korvex
