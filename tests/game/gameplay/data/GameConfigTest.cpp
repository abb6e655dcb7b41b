/*
 * Pins the values that a default-constructed GameConfig and LevelData carry, along with three
 * constants from Define. It reads no content file and the three tests share no state, so a failure
 * here means that a default in the code has changed.
 */
#include <gtest/gtest.h>

#include "game/gameplay/common/Define.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/level_system/LevelData.h"

namespace {

TEST(GameConfigDefaults, HoldTheTuningTheFiveTiersAndTheTwoGuidePages) {
    const Korvex::GameConfig config;
    EXPECT_EQ(config.baseExperience, 600);
    EXPECT_FLOAT_EQ(config.factorGrowthExperience, 1.2f);
    EXPECT_EQ(config.baseExperiencePerClick, 60);
    EXPECT_FLOAT_EQ(config.weaknessFactor, 0.5f);
    EXPECT_FLOAT_EQ(config.resistanceFactor, 0.5f);
    // ASSERT ends the test on a wrong size, so the indexing below can't run past the end of the
    // vector.
    ASSERT_EQ(config.guide.size(), 2u);
    EXPECT_EQ(config.guide[0],
              "Zombies take <color=#FF2424>50% less damage</color> from the element which they "
              "can <color=#FFA500>resist</color>");
    EXPECT_EQ(config.guide[1],
              "And receive <color=#33FF00>50% more damage</color> from the counter element");
    // Tier i takes clicks[i] and multipliers[i], so the order is pinned too: index 2 must need 100
    // clicks and give 4.
    const int clicks[] = {5, 50, 100, 200, 500};
    const float multipliers[] = {2, 3, 4, 5, 6};
    ASSERT_EQ(config.comboTiers.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(config.comboTiers[i].clicksRequired, clicks[i]);
        EXPECT_FLOAT_EQ(config.comboTiers[i].multiplier, multipliers[i]);
        EXPECT_EQ(config.comboTiers[i].Color, glm::vec4(0.0f));
    }
}

TEST(LevelDataDefaults, HaveTheThreeTimesAndNoRounds) {
    const Korvex::LevelSystem::LevelData level;
    EXPECT_EQ(level.TotalLevelTime(), 300000);
    EXPECT_EQ(level.IntervalEachEnemy(), 500);
    EXPECT_EQ(level.IntervalEachRound(), 2500);
    EXPECT_TRUE(level.RoundDatas().empty());
}

TEST(DefineConstants, SpawnPointHeroOnlyLevelsAndSkillLimit) {
    EXPECT_EQ(Define::SpawnPointEnemy, glm::vec3(0.0f, 0.0f, 15.0f));
    EXPECT_EQ(Define::heroOnlyLevels, (std::vector<int>{1, 2}));
    EXPECT_EQ(Define::LIMIT_NUMBER_SKILL, 6);
}

}  // namespace
