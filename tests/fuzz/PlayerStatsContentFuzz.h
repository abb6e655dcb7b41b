/*
 * Runs arbitrary bytes through the player stats loader and checks the starting values that come
 * out, whether or not the loader reported faults.
 */
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/gameplay/data/loaders/PlayerStatsLoader.h"
#include "tests/fuzz/ContentFuzz.h"

namespace Korvex::Fuzz {

// One input as player_stats.json. Whatever the bytes, the base starts from finite values.
inline std::string PlayerStatsContent(const uint8_t* data, size_t size,
                                      const std::filesystem::path& dir) {
    static const ContentInput input{"player_stats.json", {}, {LoadPlayerStatsContent}};
    return LoadContentInput(
        input, data, size, dir, [](const GameContent& content, const Engine::ContentReport&) {
            const PlayerStatsData& s = content.playerStatsData;
            // A braced list needs one element type, so the getters are widened to double;
            // InitialExperience already is one. Widening keeps NaN and infinity, so the check
            // below still sees them. A new starting stat is covered only once added here.
            for (double value :
                 {double{s.InitialMaxHealth()}, double{s.InitialProjectileSpeed()},
                  double{s.InitialCooldownReduction()}, double{s.InitialHealthRegeneration()},
                  double{s.InitialSkillDuration()}, double{s.InitialSkillRange()},
                  double{s.InitialAttackPower()}, double{s.InitialGoldGain()},
                  double{s.InitialDamageReduction()}, double{s.InitialMoveSpeed()},
                  double{s.InitialResourcePerTap()}, double{s.InitialResourceOnKill()},
                  double{s.InitialResourceMultiplier()}, double{s.InitialResourcePerSecond()},
                  s.InitialExperience()}) {
                // Rejects NaN and both infinities, but zero and negative values pass: this checks
                // finiteness, not a sensible range.
                Require(std::isfinite(value), "kept a starting value that is not finite");
            }
        });
}

}  // namespace Korvex::Fuzz
