#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/gameplay/data/loaders/EnemiesLoader.h"
#include "game/gameplay/data/loaders/LevelsLoader.h"
#include "tests/fuzz/ContentFuzz.h"

namespace Korvex::Fuzz {

// One input as levels.json, read against the shipped enemies.json. Whatever the bytes, every
// round kept names only enemies kept, and any chapter index finds a chapter once there is one.
inline std::string LevelsContent(const uint8_t* data, size_t size,
                                 const std::filesystem::path& dir) {
    static const ContentInput input{
        "levels.json", {"enemies.json"}, {LoadEnemiesContent, LoadLevelsContent}};
    return LoadContentInput(
        input, data, size, dir, [](const GameContent& content, const Engine::ContentReport&) {
            const LevelSystem::LevelsDatabase& levels = content.levelsDatabase;
            for (const LevelSystem::LevelData& level : levels.LevelDatas()) {
                for (const LevelSystem::RoundData& round : level.RoundDatas()) {
                    for (const auto& enemy : round.enemyEntities) {
                        Require(enemy != nullptr, "kept a round naming no enemy");
                    }
                }
            }
            if (!levels.LevelDatas().empty()) {
                for (int index : {-1, 0, 1, 1000, INT32_MAX}) {
                    Require(levels.GetLevel(index) != nullptr,
                            "no chapter for index " + std::to_string(index));
                }
            }
        });
}

}  // namespace Korvex::Fuzz
