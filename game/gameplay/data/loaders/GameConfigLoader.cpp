/*
 * Reads the game's tuning numbers over the defaults already held in the config, each with its own
 * range check. The combo tiers are handled apart, because a list in the file replaces the present
 * tiers as a whole and has to be in rising order.
 */
#include "game/gameplay/data/loaders/GameConfigLoader.h"

#include <string>

namespace Korvex {

namespace {

void ReadComboTiers(const ContentValue& list, GameConfig& config) {
    if (!list.ExpectArray()) {
        return;
    }
    // Cleared only once the value is known to be an array, so a value of the wrong shape keeps the
    // present tiers. An empty array leaves no tiers at all.
    config.comboTiers.clear();
    for (const ContentValue& element : list.Elements()) {
        ComboData tier;
        ContentObject object(element);
        object.ReadChecked(
            "clicksRequired", tier.clicksRequired, [](int v) { return v >= 0; },
            "must not be negative", ContentObject::Presence::Required);
        object.ReadChecked(
            "multiplier", tier.multiplier, [](float v) { return v >= 0.0f; },
            "must not be negative", ContentObject::Presence::Required);
        object.Read("Color", tier.Color);
        // The meter scans the tiers from the last down and takes the first it has reached.
        if (!config.comboTiers.empty() && object.Valid() &&
            tier.clicksRequired <= config.comboTiers.back().clicksRequired) {
            // Equal thresholds fail too: after a tier at 10, another at 10 is a fault and one at
            // 20 is fine. The member may be absent, hence the test before it is used.
            if (auto clicks = object.Member("clicksRequired")) {
                clicks->Fault(
                    "tiers must be listed by rising clicksRequired (the tier before "
                    "starts at " +
                    std::to_string(config.comboTiers.back().clicksRequired) + ")");
            }
        }
        object.End();
        // A tier out of order is stored as well, and the next one is compared with it. For 10, 5,
        // 7 only the 5 is reported, since 7 is above 5.
        config.comboTiers.push_back(tier);
    }
}

void ReadGameConfig(const ContentValue& root, GameContent& content) {
    GameConfig& config = content.gameConfig;
    ContentObject object(root);
    // Presence is not demanded for the members read here, so a file may leave out what it does not
    // want to change.
    object.ReadChecked(
        "baseExperience", config.baseExperience, [](int v) { return v > 0; }, "must be positive");
    // Exactly 1 is accepted and gives a flat curve.
    object.ReadChecked(
        "factorGrowthExperience", config.factorGrowthExperience, [](float v) { return v >= 1.0f; },
        "must be at least 1: a falling curve would soon need no experience at all");
    object.ReadChecked(
        "baseExperiencePerClick", config.baseExperiencePerClick, [](int v) { return v >= 0; },
        "must not be negative");
    object.ReadChecked(
        "weaknessFactor", config.weaknessFactor, [](float v) { return v >= 0.0f; },
        "must not be negative");
    object.ReadChecked(
        "resistanceFactor", config.resistanceFactor, [](float v) { return v >= 0.0f; },
        "must not be negative");
    object.ReadChecked(
        "criticalDamage", config.criticalDamage, [](float v) { return v >= 1.0f; },
        "must be at least 1: a critical hit never does less than a plain one");
    // Both ends are valid, so a cap of 0 or of 1 passes.
    object.ReadChecked(
        "damageReductionCap", config.damageReductionCap,
        [](float v) { return v >= 0.0f && v <= 1.0f; },
        "must be from 0 to 1: beyond 1 a hit would heal the base");
    object.Read("guide", config.guide);
    // Without this member the tiers in the config stay as they are.
    if (auto tiers = object.Member("comboTiers")) {
        ReadComboTiers(*tiers, config);
    }
    object.End();
}

}  // namespace

void LoadGameConfigContent(ContentLoad& load, GameContent& content) {
    load.ReadFile("game_config.json",
                  [&](const ContentValue& root) { ReadGameConfig(root, content); });
}

}  // namespace Korvex
