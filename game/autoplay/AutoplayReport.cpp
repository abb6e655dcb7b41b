/*
 * Turns what the autoplayer recorded into one JSON object: the run's settings, an entry per level,
 * then the closing balance, chapter and sound counts. Level figures come from the player's
 * records, while the closing ones are read from live statics, so it has to run while the game's
 * services still stand. AutoplaySession::Finish first closes the level in progress, then calls
 * this and writes the text.
 */
#include "game/autoplay/AutoplayReport.h"

#include <cmath>

#include "game/autoplay/Autoplayer.h"
#include "game/template/core/Audio_Manager.h"
#include "game/template/progression/DataManager.h"

namespace Lanehold {

using Engine::Json::Value;

namespace {
// Seconds to the millisecond and health to the hundredth: what the report is read for.
double Rounded(double value, double perUnit) {
    // Scales, rounds to a whole number and scales back: 12.3456 at 1000 per unit becomes 12346,
    // then 12.346. In the default rounding mode an exact half goes to the even neighbour, so 0.125
    // at 100 gives 0.12.
    return std::nearbyint(value * perUnit) / perUnit;
}
}  // namespace

Value AutoplayReport::Build(const Autoplayer& player, const Run& run) {
    Value report = Value::object();
    report["seed"] = run.seed;
    report["taps_per_second"] = run.tapsPerSecond;
    report["meta"] = run.meta;
    report["game_seconds"] = Rounded(run.gameSeconds, 1000);
    report["wall_seconds"] = Rounded(run.wallSeconds, 1000);
    Value levels = Value::array();
    for (const Autoplayer::LevelPlayed& played : player.Levels()) {
        Value level = Value::object();
        level["chapter"] = played.chapter;
        level["result"] = played.result;
        level["seconds"] = Rounded(played.seconds, 1000);
        level["gold"] = played.gold;
        level["kills"] = played.kills;
        level["player_level"] = played.playerLevel;
        level["cards_offered"] = played.cardsOffered;
        level["heroes"] = played.heroes;
        // Created as an object so that a level without skills gives {} and not null. Keyed by id:
        // if an id came twice, the later level would stand.
        Value skills = Value::object();
        for (const auto& [id, skillLevel] : played.skills) {
            skills[id] = skillLevel;
        }
        level["skills"] = std::move(skills);
        level["base_health"] = Rounded(played.baseHealth, 100);
        level["attack"] = Rounded(played.attack, 100);
        level["base_health_left"] = Rounded(played.baseHealthLeft, 100);
        // Without the meta plan both keys are left out, so a reader must not expect them in every
        // report.
        if (run.meta) {
            Value purchases = Value::object();
            for (const auto& [kind, count] : played.purchases) {
                purchases[kind] = count;
            }
            level["purchases"] = std::move(purchases);
            level["coins_after"] = played.coinsAfter;
        }
        levels.push_back(std::move(level));
    }
    report["levels"] = std::move(levels);
    report["tutorial_steps_done"] = player.TutorialStepsDone();
    if (run.meta) {
        Value before = Value::object();
        for (const auto& [kind, count] : player.PurchasesBeforeFirstLevel()) {
            before[kind] = count;
        }
        report["purchases_before_first_level"] = std::move(before);
    }
    // The balance is static and needs no store; the chapter does, and falls back to 1 without one.
    // A stored level of 3 is reported as chapter 4.
    const auto* store = TemplateSystems::DataManager::Instance();
    report["coins"] = TemplateSystems::DataManager::COINS;
    // The chapter the next press of play starts, as shown.
    report["chapter_reached"] = store ? store->GetLevel() + 1 : 1;
    // What a player would have heard: each sound's starts, silent runs included.
    Value sounds = Value::object();
    // With no audio manager the sounds stay an empty object, and the key is still written.
    if (const Audio_Manager* audio = Audio_Manager::instance) {
        for (const auto& [name, count] : audio->StartCounts()) {
            sounds[name] = count;
        }
    }
    report["sounds"] = std::move(sounds);
    return report;
}

}  // namespace Lanehold
