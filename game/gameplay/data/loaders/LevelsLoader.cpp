/*
 * Turns levels.json into the chapters of content.levelsDatabase, one LevelData per entry of its
 * list and in the same order. ReadLevels takes a chapter's strength factors first, then its
 * rounds, whose enemy ids become shared pointers to records or to rescaled copies, then the times,
 * and last checks the chapter as a whole. Problems are reported as faults on the JSON value
 * concerned and reading goes on, so one pass can find several. The enemies must already be in
 * content.enemiesDatabase; when enemies.json did not load, unknown ids and themes are left
 * unjudged.
 */
#include "game/gameplay/data/loaders/LevelsLoader.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>

namespace Korvex {

using Combat::LevelType;
using LevelSystem::LevelData;
using LevelSystem::RoundData;

namespace {

// The spawner divides both intervals by up to 3 as the level's time budget is used up.
constexpr int kLargestDelayDivisor = 3;

// Far above any chapter worth playing, low enough that a wave (up to six times its round's
// amount, each with its delay) stays well inside what the spawner counts and spawns.
constexpr int kMostEnemiesPerRound = 1000;
constexpr std::size_t kMostEnemyEntries = 1000;
constexpr int kLongestLevelTime = 3'600'000;  // an hour
constexpr int kLongestEnemyInterval = 60'000;
constexpr int kLongestRoundInterval = 600'000;
// A chapter's zombies from a hundredth to a thousand times the records' strength.
constexpr float kWeakestEnemies = 0.01f;
// The fault texts in ReadLook and ReadStrengthAndRewards spell out the limits from kWeakestEnemies
// to kLongestName as literals, so a changed constant needs its text changed too.
constexpr float kStrongestEnemies = 1000.0f;
constexpr int kMostWinCoins = 1'000'000'000;
constexpr std::size_t kMostRewardCounts = 10;
constexpr std::size_t kLongestName = 40;
// What the enemy level adds to health and damage a level (the enemies' own scaling).
constexpr float kEnemyGrowthPerLevel = 0.5f;

// The chapter's own copy of a record: health and damage set so that, once the chapter's enemy
// level has scaled them, they are the record's level-1 values times the chapter's factors.
using EnemyCopies = std::map<std::string, std::shared_ptr<const Combat::EnemyData>, std::less<>>;
// Divides out the growth the enemy level will multiply back in. In the third chapter (index 2)
// growth is 1 + 0.5 * 2 = 2, so a record of 100 health with enemyHealth 1.5 is stored as 75 and
// scales to 150. The first chapter has growth 1, so with both factors at 1 it shares the record
// itself.
std::shared_ptr<const Combat::EnemyData> ChapterCopy(
    const std::shared_ptr<const Combat::EnemyData>& record, int chapterIndex,
    const LevelData& level, EnemyCopies& copies) {
    if (chapterIndex == 0 && level.enemyHealth == 1.0f && level.enemyDamage == 1.0f) {
        return record;
    }
    // An enemy listed several times in a chapter, in one round or in many, gets one shared copy.
    // The key is the id alone, so the map must not outlive its chapter: the next one has another
    // growth and other factors.
    if (auto it = copies.find(record->id); it != copies.end()) {
        return it->second;
    }
    const float growth = 1.0f + kEnemyGrowthPerLevel * static_cast<float>(chapterIndex);
    auto copy = std::make_shared<Combat::EnemyData>(*record);
    // The fraction of the record's health is dropped before scaling, and the stored value never
    // falls below 1, however small the factor or large the growth.
    copy->stats.hp = std::max(1.0f, std::floor(record->stats.hp) * level.enemyHealth / growth);
    const auto scaled = [&](int value) {
        // A record value of zero or less passes through unscaled, so the minimum of 1 below does
        // not arm an enemy that deals no damage.
        if (value <= 0) {
            return value;
        }
        // Halves round to the even number in the default rounding mode: with growth 2 and factor
        // 1, damage 3 gives 1.5 and becomes 2, damage 5 gives 2.5 and becomes 2. Damage 1 with
        // growth 3 rounds to 0 and is then lifted to 1.
        const float v = std::nearbyint(static_cast<float>(value) * level.enemyDamage / growth);
        // A zombie that hits keeps hitting, however far its level carries it.
        return std::max(level.enemyDamage > 0.0f ? 1 : 0, static_cast<int>(v));
    };
    copy->stats.damage.firstValue = scaled(record->stats.damage.firstValue);
    // The two values are rounded separately, so the second is held at or above the first.
    copy->stats.damage.secondValue =
        std::max(copy->stats.damage.firstValue, scaled(record->stats.damage.secondValue));
    copies.emplace(record->id, copy);
    return copy;
}

bool Positive(int v) {
    return v > 0;
}
bool NotNegative(int v) {
    return v >= 0;
}
// AtMost(3600000, " ms (an hour)") gives "must be at most 3600000 ms (an hour)".
std::string AtMost(int most, std::string_view why) {
    return "must be at most " + std::to_string(most) + std::string(why);
}

// What the rounds of one chapter share while they are read. The level is borrowed and must be set,
// with its strength factors already read, before ReadRound is called, because ReadEnemyEntities
// dereferences it.
struct ChapterEnemies {
    int chapterIndex = 0;
    const LevelData* level = nullptr;
    EnemyCopies copies;
};

void ReadEnemyEntities(const ContentValue& list, RoundData& round, const GameContent& content,
                       bool enemiesLoaded, ChapterEnemies& chapter) {
    // The size is tested before any id is resolved; an overlong list is refused whole and leaves
    // the round without enemies.
    if (list.Json().is_array() && list.Json().size() > kMostEnemyEntries) {
        list.Fault("holds " + std::to_string(list.Json().size()) + " enemies, more than the " +
                   std::to_string(kMostEnemyEntries) + " a round may list");
        return;
    }
    for (const ContentValue& entry : list.Elements()) {
        std::string id;
        if (!ReadValue(entry, id)) {
            continue;
        }
        // An id that is not found is a fault only if enemies.json loaded. Otherwise the ids would
        // be blamed for a failure of that other file.
        if (auto enemy = content.enemiesDatabase.FindById(id)) {
            round.enemyEntities.push_back(
                ChapterCopy(enemy, chapter.chapterIndex, *chapter.level, chapter.copies));
        } else if (enemiesLoaded) {
            entry.Fault("no enemy with id \"" + id + "\" in enemies.json");
        }
    }
}

// Reads one round, resolving its enemy ids against enemies.json.
void ReadRound(const ContentValue& value, RoundData& round, const GameContent& content,
               bool enemiesLoaded, ChapterEnemies& chapter) {
    ContentObject object(value);
    // Read before the enemies, because the fault for an empty list is worded by the round's type.
    object.Read("type", round.type);
    if (auto list = object.Required("enemyEntities")) {
        ReadEnemyEntities(*list, round, content, enemiesLoaded, chapter);
        // Looks at the JSON list, not at round.enemyEntities: a list of unknown ids ends up empty
        // too, but has already been faulted for each id.
        if (list->Json().is_array() && list->Json().empty()) {
            list->Fault(round.type == LevelType::Boss
                            ? "the Boss round needs at least one enemy: a level is won only "
                              "when an enemy dies after the boss round is out"
                            : "a round needs at least one enemy to pick its spawns from");
        }
    }
    object.ReadCheckedUpTo("enemiesAmount", round.enemiesAmount, NotNegative,
                           "must not be negative", kMostEnemiesPerRound,
                           AtMost(kMostEnemiesPerRound, ": a wave spawns up to six times as many"));
    object.End();
}

// A wave reports the nominal time it took; one that takes no time would make the spawner loop
// forever without reaching the boss round.
bool WaveTakesTime(const LevelData& level, const RoundData& round) {
    // Integer division, as an interval below the divisor comes out as no time at all: 2 / 3 is 0,
    // 3 / 3 is 1. A round of 0 enemies can therefore pass only through its round interval.
    const int roundDelay = level.intervalEachRound / kLargestDelayDivisor;
    const int enemyDelay = level.intervalEachEnemy / kLargestDelayDivisor;
    return roundDelay > 0 || (round.enemiesAmount > 0 && enemyDelay > 0);
}

// Needs the level's rounds and both intervals already read. roundsValue is null when roundDatas is
// absent or no array; faults then go to the chapter itself.
void CheckChapter(const ContentValue& chapter, const ContentValue* roundsValue,
                  const LevelData& level) {
    const auto& rounds = level.roundDatas;
    const auto fault = [&](const std::string& message) {
        (roundsValue ? *roundsValue : chapter).Fault(message);
    };
    if (rounds.empty()) {
        fault("a chapter needs at least one round");
        return;
    }
    bool hasDefault = false;
    bool hasBoss = false;
    for (const RoundData& round : rounds) {
        hasDefault = hasDefault || round.type == LevelType::Default;
        hasBoss = hasBoss || round.type == LevelType::Boss;
    }
    if (!hasDefault) {
        fault("a chapter needs at least one Default round");
    }
    if (!hasBoss) {
        fault(
            "a chapter needs a Boss round: a level is won only when an enemy dies after the "
            "boss round is out");
    }
    if (!roundsValue) {
        return;
    }
    // The rounds a wave can play: every Default round, and a Boss round right after another
    // Boss round (the spawner skips one boss round at a time).
    const auto& json = roundsValue->Json();
    // Rounds were appended in the order of the JSON list, so index i means the same entry in both.
    for (std::size_t i = 0; i < rounds.size() && i < json.size(); ++i) {
        // The order is circular: for the first of three rounds (0 + 3 - 1) % 3 is 2, the last one.
        // Adding the size first keeps the unsigned index from wrapping below zero.
        const RoundData& previous = rounds[(i + rounds.size() - 1) % rounds.size()];
        // In Default, Boss, Boss only the second Boss counts as a wave here, since the first
        // follows a Default round. A lone Boss round would be its own predecessor, which the size
        // test rules out.
        const bool playedAsWave = rounds[i].type != LevelType::Boss ||
                                  (rounds.size() > 1 && previous.type == LevelType::Boss);
        if (playedAsWave && !WaveTakesTime(level, rounds[i])) {
            roundsValue->Child(i, json[i])
                .Fault("a wave of this round would take no time (intervalEachRound " +
                       std::to_string(level.intervalEachRound) + " ms, intervalEachEnemy " +
                       std::to_string(level.intervalEachEnemy) +
                       " ms, both divided by up to 3), so the spawning would never end");
        }
    }
}

void ReadLook(ContentObject& object, LevelData& level) {
    object.ReadChecked(
        "name", level.name, [](const std::string& name) { return name.size() <= kLongestName; },
        "must be at most 40 characters: it is shown on the menu");
    object.Read("theme", level.theme);
    if (auto member = object.Member("background")) {
        ContentObject background(*member);
        LevelData::Background colours;
        background.Read("sky", colours.sky);
        background.Read("ground", colours.ground);
        background.Read("walls", colours.walls);
        background.End();
        // The colours are gathered in a local and handed over together, so an invalid object
        // leaves level.background untouched.
        if (background.Valid()) {
            level.background = colours;
        }
    }
}

void ReadStrengthAndRewards(ContentObject& object, LevelData& level) {
    const auto strength = [](float v) { return v >= kWeakestEnemies; };
    object.ReadCheckedUpTo("enemyHealth", level.enemyHealth, strength, "must be at least 0.01",
                           kStrongestEnemies, "must be at most 1000");
    object.ReadCheckedUpTo("enemyDamage", level.enemyDamage, strength, "must be at least 0.01",
                           kStrongestEnemies, "must be at most 1000");
    object.ReadCheckedUpTo("winCoins", level.winCoins, NotNegative, "must not be negative",
                           kMostWinCoins, "must be at most 1000000000");
    object.ReadChecked(
        "rewardItems", level.rewardItems,
        [](const std::vector<float>& weights) {
            // all_of is true for an empty list, hence the separate test for emptiness below. The
            // sum is taken last, over at most 10 checked values, so it stays finite: [0, 1] passes
            // and [0, 0] does not.
            const bool allValid = std::all_of(weights.begin(), weights.end(), [](float w) {
                return std::isfinite(w) && w >= 0.0f && w <= 1e6f;
            });
            return !weights.empty() && weights.size() <= kMostRewardCounts && allValid &&
                   std::accumulate(weights.begin(), weights.end(), 0.0f) > 0.0f;
        },
        "must hold from 1 to 10 chances (of one item, two items ...), each from 0 to 1000000, "
        "not all 0");
}

// A themed chapter has zombies of its element: the theme is what tells the player which hero
// to bring.
void CheckTheme(ContentObject& object, const LevelData& level) {
    if (level.theme == ::ElementType::None) {
        return;
    }
    // One matching enemy in any round is enough. Comparing the chapter's copies works because
    // ChapterCopy changes only health and damage and keeps the elementType.
    for (const RoundData& round : level.roundDatas) {
        for (const auto& enemy : round.enemyEntities) {
            if (enemy->elementType == level.theme) {
                return;
            }
        }
    }
    if (auto member = object.Member("theme")) {
        member->Fault("no zombie of the chapter's rounds is of its theme element " +
                      std::string(ToString(level.theme)));
    }
}

void ReadLevels(const ContentValue& root, GameContent& content, const ContentLoad& load) {
    const bool enemiesLoaded = load.Loaded("enemies.json");
    ContentObject file(root);
    auto list = file.Required("levels");
    // Called ahead of the early return so that it also runs when the list is missing.
    file.End();
    if (!list || !list->ExpectArray()) {
        return;
    }
    if (list->Json().empty()) {
        list->Fault("there must be at least one chapter");
    }
    for (const ContentValue& chapter : list->Elements()) {
        LevelData level;
        ContentObject object(chapter);
        if (!object.Valid()) {
            // A default chapter holds the place of an entry that is no object. Without it the
            // following chapters would move up by one and be scaled with the wrong index.
            content.levelsDatabase.levels.push_back(std::move(level));
            continue;
        }
        // Look and strength come before the rounds, because ChapterCopy uses enemyHealth and
        // enemyDamage while the rounds are being read.
        ReadLook(object, level);
        ReadStrengthAndRewards(object, level);
        ChapterEnemies enemies;
        // The number of chapters stored so far is this one's zero-based position.
        enemies.chapterIndex = static_cast<int>(content.levelsDatabase.levels.size());
        enemies.level = &level;
        auto roundsValue = object.Member("roundDatas");
        if (roundsValue) {
            for (const ContentValue& roundValue : roundsValue->Elements()) {
                RoundData round;
                ReadRound(roundValue, round, content, enemiesLoaded, enemies);
                level.roundDatas.push_back(std::move(round));
            }
        }
        // The times may follow the rounds but must precede CheckChapter, which works out from the
        // intervals whether a wave takes time.
        object.ReadCheckedUpTo("totalLevelTime", level.totalLevelTime, Positive, "must be positive",
                               kLongestLevelTime, AtMost(kLongestLevelTime, " ms (an hour)"));
        object.ReadCheckedUpTo("intervalEachEnemy", level.intervalEachEnemy, NotNegative,
                               "must not be negative", kLongestEnemyInterval,
                               AtMost(kLongestEnemyInterval, " ms"));
        object.ReadCheckedUpTo("intervalEachRound", level.intervalEachRound, NotNegative,
                               "must not be negative", kLongestRoundInterval,
                               AtMost(kLongestRoundInterval, " ms"));
        object.End();
        CheckChapter(chapter,
                     roundsValue && roundsValue->Json().is_array() ? &*roundsValue : nullptr,
                     level);
        // Without the enemy records the rounds hold no enemies, and every themed chapter would be
        // faulted.
        if (enemiesLoaded) {
            CheckTheme(object, level);
        }
        content.levelsDatabase.levels.push_back(std::move(level));
    }
}

}  // namespace

// Call it after the enemies have been loaded, since ids are resolved while the file is read and
// not later.
void LoadLevelsContent(ContentLoad& load, GameContent& content) {
    load.ReadFile("levels.json",
                  [&](const ContentValue& root) { ReadLevels(root, content, load); });
}

}  // namespace Korvex
