/*
 * Checks how LevelsDatabase picks a chapter, by comparing the returned pointers with the addresses
 * of its own list: the element at a valid index, a random element for another index, and null when
 * the list is empty.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/gameplay/level_system/LevelsDatabase.h"

namespace {

using Korvex::LevelSystem::LevelData;
using Korvex::LevelSystem::LevelsDatabase;

LevelsDatabase ThreeChapters() {
    LevelsDatabase database;
    for (int i = 0; i < 3; ++i) {
        LevelData level;
        level.totalLevelTime = 1000 * (i + 1);
        database.levels.push_back(level);
    }
    return database;
}

TEST(LevelsDatabase, IndexInRangeGivesThatChapter) {
    const LevelsDatabase database = ThreeChapters();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(database.GetLevel(i), &database.LevelDatas()[static_cast<size_t>(i)]);
    }
}

TEST(LevelsDatabase, IndexOutOfRangeEitherWayGivesARandomChapter) {
    // A fixed seed makes the 200 draws for each index the same on every run.
    Engine::Random::Seed(5);
    const LevelsDatabase database = ThreeChapters();
    for (int index : {-1, 3, 100}) {
        std::set<const LevelData*> seen;
        for (int i = 0; i < 200; ++i) {
            const LevelData* level = database.GetLevel(index);
            ASSERT_NE(level, nullptr);
            ASSERT_GE(level, &database.levels.front());
            ASSERT_LE(level, &database.levels.back());
            seen.insert(level);
        }
        // All three addresses must turn up, so the draw reaches the first and the last chapter
        // too.
        EXPECT_EQ(seen.size(), 3u) << "index " << index;
    }
}

TEST(LevelsDatabase, NoChaptersGivesNoneWithAnError) {
    const LevelsDatabase empty;
    Engine::LogCapture capture;
    EXPECT_EQ(empty.GetLevel(0), nullptr);
    EXPECT_EQ(empty.GetRandomLevel(), nullptr);
    // Each of the two calls logs an error of its own.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 2u);
}

}  // namespace
