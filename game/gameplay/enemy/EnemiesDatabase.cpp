/*
 * Looks up enemy records by scanning the shared list from the front, so the earliest match wins
 * and null entries are passed over. The lookups by type log a miss and fall back to the first
 * record, while the lookup by id reports a miss only through its null result.
 */
#include "game/gameplay/enemy/EnemiesDatabase.h"

#include <string>

#include "engine/core/Log.h"

namespace Korvex::Combat {

namespace {
std::shared_ptr<const EnemyData> FirstOrNone(
    const std::vector<std::shared_ptr<const EnemyData>>& list) {
    return list.empty() ? nullptr : list.front();
}
}  // namespace

std::shared_ptr<const EnemyData> EnemiesDatabase::GetEnemyData(EnemyType type) const {
    for (const auto& enemy : enemies) {
        if (enemy && enemy->enemyType == type) {
            return enemy;
        }
    }
    Engine::Log::Error("[Enemies Database] Enemy of type " + std::string(ToString(type)) +
                       " is not found!");
    // The fallback may be of another type than the one asked for, so a caller that depends on the
    // type has to check the record.
    return FirstOrNone(enemies);
}

std::shared_ptr<const EnemyData> EnemiesDatabase::GetEnemyData(EnemyType type,
                                                               ElementType elementType) const {
    for (const auto& enemy : enemies) {
        if (enemy && enemy->enemyType == type && enemy->elementType == elementType) {
            return enemy;
        }
    }
    Engine::Log::Error("[Enemies Database] Enemy of type " + std::string(ToString(type)) +
                       " with element " + std::string(::ToString(elementType)) + " is not found!");
    return FirstOrNone(enemies);
}

std::shared_ptr<const EnemyData> EnemiesDatabase::FindById(std::string_view id) const {
    for (const auto& enemy : enemies) {
        if (enemy && enemy->id == id) {
            return enemy;
        }
    }
    // No error is logged here: the caller has to test for null.
    return nullptr;
}

}  // namespace Korvex::Combat
