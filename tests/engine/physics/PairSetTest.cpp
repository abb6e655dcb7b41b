/*
 * Checks that two numbers pack into one key regardless of their order, and that PairSet answers
 * just as std::set does through a long random run.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "engine/physics/PairSet.h"

namespace {

using Engine::PairSet;

TEST(PairSet, KeyIsTheSameWhicheverWayRound) {
    EXPECT_EQ(PairSet::Key(3, 9), PairSet::Key(9, 3));
    EXPECT_EQ(PairSet::First(PairSet::Key(9, 3)), 3u);
    EXPECT_EQ(PairSet::Second(PairSet::Key(9, 3)), 9u);
}

// Many inserts and erases over a small key range force long probe runs that wrap around the
// table, where a faulty removal loses or duplicates keys.
TEST(PairSet, MatchesAnOrderedSetUnderRandomInsertsAndErases) {
    std::mt19937 rng(11);
    // 41 values give 861 unordered pairs, equal ones included, so 20000 operations keep meeting
    // keys already inserted or erased.
    std::uniform_int_distribution<uint32_t> slot(0, 40);
    std::uniform_int_distribution<int> op(0, 2);
    PairSet set;
    std::set<uint64_t> model;
    for (int i = 0; i < 20000; ++i) {
        // C++ leaves the order of the two draws open, which is harmless because Key ignores order.
        const uint64_t key = PairSet::Key(slot(rng), slot(rng));
        switch (op(rng)) {
            case 0:
                EXPECT_EQ(set.Insert(key), model.insert(key).second);
                break;
            case 1:
                EXPECT_EQ(set.Erase(key), model.erase(key) == 1);
                break;
            default:
                EXPECT_EQ(set.Contains(key), model.count(key) == 1);
                break;
        }
        ASSERT_EQ(set.Size(), model.size());
        if (i % 5000 == 4999) {
            std::vector<uint64_t> listed;
            set.ForEach([&](uint64_t k) { listed.push_back(k); });
            ASSERT_EQ(std::set<uint64_t>(listed.begin(), listed.end()), model);
            // Catches a key listed twice, which copying into a std::set would hide.
            ASSERT_EQ(listed.size(), model.size());
        }
    }
    set.Clear();
    EXPECT_EQ(set.Size(), 0u);
    EXPECT_FALSE(set.Contains(PairSet::Key(1, 2)));
}

}  // namespace
