/*
 * Feeds bytes to the game config loader, then probes the experience curve on whatever was kept,
 * and the order of the combo tiers only when the report is clean.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/gameplay/common/Utils.h"
#include "game/gameplay/data/loaders/GameConfigLoader.h"
#include "tests/fuzz/ContentFuzz.h"

namespace Korvex::Fuzz {

// One input as game_config.json. Whatever the bytes, the experience curve answers for every
// level; a file without faults lists its combo tiers by rising clicks, as the meter needs.
inline std::string GameConfigContent(const uint8_t* data, size_t size,
                                     const std::filesystem::path& dir) {
    static const ContentInput input{"game_config.json", {}, {LoadGameConfigContent}};
    return LoadContentInput(input, data, size, dir,
                            [](const GameContent& content, const Engine::ContentReport& report) {
                                const GameConfig& config = content.gameConfig;
                                // The results are discarded, so only a crash or an exception fails
                                // here, not an odd value; INT32_MAX tries the top of the level
                                // range.
                                for (int level : {1, 2, 10, 100, 10'000, INT32_MAX}) {
                                    (void)Utils::CalculateExpForNextLevel(
                                        level, config.baseExperience,
                                        config.factorGrowthExperience);
                                }
                                if (report.Ok()) {
                                    // Compares neighbours from index 1, so an empty list or a
                                    // single tier passes. Equal clicks are allowed: 5, 5, 9
                                    // passes, while 5, 9, 7 throws at i = 2.
                                    for (size_t i = 1; i < config.comboTiers.size(); ++i) {
                                        Require(config.comboTiers[i - 1].clicksRequired <=
                                                    config.comboTiers[i].clicksRequired,
                                                "combo tiers out of order without a fault");
                                    }
                                }
                            });
}

}  // namespace Korvex::Fuzz
