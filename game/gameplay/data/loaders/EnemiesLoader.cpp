/*
 * Loads the enemy records into the enemies database. Each record is read in full, with its stats
 * handled by a helper, before it is decided whether to keep it. Only a usable, unused id is needed
 * for that: a fault in another member is reported but does not drop the record.
 */
#include "game/gameplay/data/loaders/EnemiesLoader.h"

#include <map>
#include <memory>
#include <string>

#include "game/gameplay/data/ContentRanges.h"
#include "game/gameplay/enemy/EnemyType.h"

namespace Korvex {

namespace {

// Hit points are truncated to an int and scaled by the chapter: far above any real enemy.
constexpr float kMostHp = 1e9f;

bool NotEmpty(const std::string& text) {
    return !text.empty();
}

// Fills the stats in place. A record without the member returns early and keeps the defaults of
// EnemyStats.
void ReadStats(ContentObject& record, Combat::EnemyStats& stats) {
    auto member = record.Required("stats");
    if (!member) {
        return;
    }
    ContentObject object(*member);
    // The lower bound is 1 and not just above 0 because of the truncation: 0.5 would become 0 hit
    // points.
    object.ReadCheckedUpTo(
        "hp", stats.hp, [](float v) { return v >= 1.0f; },
        "must be at least 1 (it is truncated to an integer)", kMostHp,
        "must be at most 1000000000 (it is truncated to an integer and scaled by the chapter)");
    object.ReadChecked(
        "moveSpeed", stats.moveSpeed, [](float v) { return v > 0.0f; },
        "must be positive: an enemy that never walks never reaches the base");
    object.ReadChecked(
        "damage", stats.damage, [](const DuoInt& v) { return v.firstValue >= 0; },
        "must not be negative");
    // Zero is allowed, for an enemy that gives no gold; the upper limit is the one shared through
    // ContentRanges.
    object.ReadCheckedUpTo(
        "gold", stats.gold, [](int v) { return v >= 0; }, "must not be negative", kLargestRangeEnd,
        "must be at most 1000000000");
    object.ReadChecked(
        "attackRange", stats.attackRange, [](float v) { return v >= 0.0f; },
        "must not be negative");
    object.ReadChecked(
        "attackCooldown", stats.attackCooldown, [](float v) { return v >= 0.0f; },
        "must not be negative");
    // Closes the nested object separately from its record, after all its known members have been
    // asked for.
    object.End();
}

void ReadEnemies(const ContentValue& root, GameContent& content) {
    ContentObject file(root);
    auto list = file.Required("enemies");
    file.End();
    if (!list || !list->ExpectArray()) {
        return;
    }
    // An empty list is still an array, so ExpectArray lets it pass and it needs its own fault. The
    // loop below then has nothing to do.
    if (list->Json().empty()) {
        list->Fault("there must be at least one enemy");
    }
    std::map<std::string, std::string, std::less<>> seen;  // id -> path of its record
    for (const ContentValue& element : list->Elements()) {
        ContentObject record(element);
        if (!record.Valid()) {
            continue;
        }
        // A fresh object for each record; the database takes over this shared pointer at the end
        // of the loop.
        auto enemy = std::make_shared<Combat::EnemyData>();
        const bool hasId = record.ReadChecked("id", enemy->id, NotEmpty, "must not be empty",
                                              ContentObject::Presence::Required);
        record.Read("enemyType", enemy->enemyType);
        record.Read("enemyTier", enemy->enemyTier);
        record.Read("elementType", enemy->elementType);
        // One template per enemy type, named after it (the scene builds them).
        record.ReadChecked(
            "enemyTemplate", enemy->enemyTemplate,
            [](const std::string& name) { return Combat::ParseEnemyType(name).has_value(); },
            "must name an enemy template: one of the enemy type names (NormalZombie ... "
            "Boss_Chapter_3)",
            ContentObject::Presence::Required);
        ReadStats(record, enemy->stats);
        record.End();
        // Tested only after the whole record was read, so a record without an id still gets its
        // other faults reported in the same load.
        if (!hasId) {
            continue;
        }
        const auto [it, added] = seen.emplace(enemy->id, element.Path());
        if (!added) {
            // The member can be dereferenced because hasId proved that it is there.
            record.Member("id")->Fault("the id \"" + enemy->id + "\" is already used by " +
                                       it->second);
            continue;
        }
        content.enemiesDatabase.enemies.push_back(std::move(enemy));
    }
}

}  // namespace

void LoadEnemiesContent(ContentLoad& load, GameContent& content) {
    load.ReadFile("enemies.json", [&](const ContentValue& root) { ReadEnemies(root, content); });
}

}  // namespace Korvex
