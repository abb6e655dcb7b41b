#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/gameplay/data/loaders/EnemyLooksLoader.h"
#include "tests/fuzz/ContentFuzz.h"

namespace Korvex::Fuzz {

// One input as enemy_looks.json. Whatever the bytes, a look is found for its type or not at
// all; a file without faults has one for every enemy type.
inline std::string EnemyLooksContent(const uint8_t* data, size_t size,
                                     const std::filesystem::path& dir) {
    static const ContentInput input{"enemy_looks.json", {}, {LoadEnemyLooksContent}};
    return LoadContentInput(
        input, data, size, dir,
        [](const GameContent& content, const Engine::ContentReport& report) {
            for (int32_t type = -1; type <= Combat::EnemyTypeCount; ++type) {
                const Combat::EnemyLook* look =
                    content.enemyLooksDatabase.Find(static_cast<Combat::EnemyType>(type));
                Require(!look || look->type == static_cast<Combat::EnemyType>(type),
                        "found the look of another type");
            }
            if (report.Ok()) {
                for (int32_t type = 0; type < Combat::EnemyTypeCount; ++type) {
                    Require(content.enemyLooksDatabase.Find(static_cast<Combat::EnemyType>(type)),
                            "no look for enemy type " + std::to_string(type) + " without a fault");
                }
            }
        });
}

}  // namespace Korvex::Fuzz
