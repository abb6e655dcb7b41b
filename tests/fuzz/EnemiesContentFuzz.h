/*
 * Feeds bytes to the enemies loader and checks the database it leaves. The check runs after the
 * first load and again after the rewritten text if the bytes parse as JSON; a failed Require
 * throws Unsound out of the entry instead of joining the returned faults.
 */
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/gameplay/data/loaders/EnemiesLoader.h"
#include "tests/fuzz/ContentFuzz.h"

namespace Korvex::Fuzz {

// One input as enemies.json. Whatever the bytes, every record kept is found by its id, and its
// stats are finite numbers and its damage can be drawn.
inline std::string EnemiesContent(const uint8_t* data, size_t size,
                                  const std::filesystem::path& dir) {
    // Static because ShippedContent caches by this object's address. With a single loader nothing
    // runs beforehand, so each input starts from a default GameContent.
    static const ContentInput input{"enemies.json", {}, {LoadEnemiesContent}};
    return LoadContentInput(
        input, data, size, dir, [](const GameContent& content, const Engine::ContentReport&) {
            const Combat::EnemiesDatabase& enemies = content.enemiesDatabase;
            for (const auto& enemy : enemies.Enemies()) {
                Require(enemy != nullptr, "kept an empty record");
                Require(enemies.FindById(enemy->id) != nullptr,
                        "record " + enemy->id + " not found");
                const Combat::EnemyStats& stats = enemy->Stats();
                Require(std::isfinite(stats.hp) && std::isfinite(stats.moveSpeed) &&
                            std::isfinite(stats.attackRange) && std::isfinite(stats.attackCooldown),
                        "record " + enemy->id + " has stats that are not finite");
                // The drawn values are ignored; only a crash or an exception counts here.
                for (int draw = 0; draw < 4; ++draw) {
                    (void)stats.Damage().Random();
                }
                (void)enemies.GetEnemyData(enemy->EnemyType(), enemy->ElementType());
            }
        });
}

}  // namespace Korvex::Fuzz
