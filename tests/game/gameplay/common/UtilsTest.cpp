/*
 * Checks the pure and random helpers of Utils: element match-ups, damage, enemy stats, the
 * experience curve, weighted draws and spawn positions. Arithmetic is compared with tables of
 * hand-worked values, failures with the exact text of the exception caught by ThrownMessage. Draws
 * that depend on chance first seed Engine::Random, whose state is shared by the whole process, and
 * then check bounds or shares over many draws instead of single results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/gameplay/common/Define.h"
#include "game/gameplay/common/Utils.h"

namespace {

// In the order of the rows and columns of the expected table, so an index means the same element
// in both.
constexpr ElementType kElements[] = {ElementType::None, ElementType::Fire, ElementType::Ice,
                                     ElementType::Electric, ElementType::Wind};

// Returns the text of the std::invalid_argument that call throws, or a marker text when it returns
// normally, so a missing throw shows up as a mismatch. An exception of another type passes through
// and fails the test by itself.
template <class F>
std::string ThrownMessage(F&& call) {
    try {
        call();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

// Each element beats the next one in the cycle Fire, Ice, Electric, Wind, Fire, and is resisted by
// itself and by the one before it. The element two steps away takes a plain hit, as does each pair
// with None.
TEST(UtilsElementTable, MatchesTheCycleEveryPair) {
    using H = HitType;
    // Row: shot element; column: enemy element, both in enum order.
    const H expected[5][5] = {
        {H::Hit, H::Hit, H::Hit, H::Hit, H::Hit},
        {H::Hit, H::HitResist, H::HitWeakness, H::Hit, H::HitResist},
        {H::Hit, H::HitResist, H::HitResist, H::HitWeakness, H::Hit},
        {H::Hit, H::Hit, H::HitResist, H::HitResist, H::HitWeakness},
        {H::Hit, H::HitWeakness, H::Hit, H::HitResist, H::HitResist},
    };
    for (int shot = 0; shot < 5; ++shot) {
        for (int enemy = 0; enemy < 5; ++enemy) {
            EXPECT_EQ(Utils::GetHitType(kElements[shot], kElements[enemy]), expected[shot][enemy])
                << ToString(kElements[shot]) << " on " << ToString(kElements[enemy]);
        }
    }
}

// Neither 9 nor -1 names an element, so these values must fall through to a plain hit and never
// serve as an index into a table.
TEST(UtilsElementTable, ValueOutsideTheEnumIsAPlainHit) {
    EXPECT_EQ(Utils::GetHitType(static_cast<ElementType>(9), ElementType::Fire), HitType::Hit);
    EXPECT_EQ(Utils::GetHitType(ElementType::Fire, static_cast<ElementType>(-1)), HitType::Hit);
}

// One worked hit of 100 points. The two factors differ in meaning: resistance is the share that
// remains, 100 × 0.25 = 25, while weakness is added on top, 100 × (1 + 1.0) = 200.
struct DamageCase {
    ElementType shot;
    ElementType enemy;
    float resistance;
    float weakness;
    float damage;
    HitType hit;
};

TEST(UtilsElementalDamage, AppliesTheFactorOfTheHit) {
    const DamageCase cases[] = {
        {ElementType::Fire, ElementType::Ice, 0.5f, 0.5f, 150.0f, HitType::HitWeakness},
        {ElementType::Fire, ElementType::Wind, 0.5f, 0.5f, 50.0f, HitType::HitResist},
        {ElementType::Fire, ElementType::Electric, 0.5f, 0.5f, 100.0f, HitType::Hit},
        {ElementType::Ice, ElementType::Ice, 0.5f, 0.5f, 50.0f, HitType::HitResist},
        {ElementType::None, ElementType::Fire, 0.5f, 0.5f, 100.0f, HitType::Hit},
        // The factors come from the tuning record, not from constants.
        {ElementType::Wind, ElementType::Fire, 0.25f, 1.0f, 200.0f, HitType::HitWeakness},
        {ElementType::Wind, ElementType::Wind, 0.25f, 1.0f, 25.0f, HitType::HitResist},
    };
    for (const DamageCase& c : cases) {
        const auto [damage, hit] =
            Utils::CalculateElementalDamage(100.0f, c.shot, c.enemy, c.resistance, c.weakness);
        EXPECT_FLOAT_EQ(damage, c.damage) << ToString(c.shot) << " on " << ToString(c.enemy);
        EXPECT_EQ(hit, c.hit) << ToString(c.shot) << " on " << ToString(c.enemy);
    }
}

// The value is base × (1 + growth × (level − 1)), rounded: 5 at level 2 with 0.5 gives 5 × 1.5 =
// 7.5. Rounding halves up would turn 10.5 into 11 and 2.5 into 3, which the table rules out.
TEST(UtilsEnemyStat, ScalesFromLevelOneAndRoundsHalvesToEven) {
    struct Case {
        int base;
        int level;
        float growth;
        int expected;
    };
    const Case cases[] = {
        {5, 2, 0.5f, 8},      // 7.5 rounds to the even 8
        {7, 2, 0.5f, 10},     // 10.5 rounds to the even 10
        {10, 0, 0.5f, 10},    // level 0 and below: the base
        {10, -4, 0.5f, 10},   //
        {5, 1, 0.5f, 5},      // level 1: the base
        {100, 3, 0.5f, 200},  // +50 % per level above 1
        {10, 3, 0.25f, 15},   // gold: +25 % per level above 1
        {2, 2, 0.25f, 2},     // 2.5 rounds to 2
        {10, 5, 0.25f, 20},   // with 0.25, level 5 doubles the base
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::CalculateEnemyStat(c.base, c.level, c.growth), c.expected)
            << c.base << " at level " << c.level << " growing " << c.growth;
    }
}

// 1000000 × (1 + 0.5 × 999999) is about 5 × 10^11, far outside int, so the result must be clamped
// before the conversion; a negative base clamps at the other end.
TEST(UtilsEnemyStat, HugeLevelSaturatesInsteadOfOverflowing) {
    EXPECT_EQ(Utils::CalculateEnemyStat(1000000, 1000000, 0.5f), std::numeric_limits<int>::max());
    EXPECT_EQ(Utils::CalculateEnemyStat(-1000000, 1000000, 0.5f), std::numeric_limits<int>::min());
}

// The cost is 600 × 1.2^(level − 1) rounded to a whole number: level 4 gives 1036.8, hence 1037,
// and level 5 gives 1244.16, hence 1244.
TEST(UtilsExperienceCurve, GrowsByTheFactorRounded) {
    const double expected[] = {600, 720, 864, 1037, 1244, 1493};
    for (int level = 1; level <= 6; ++level) {
        EXPECT_EQ(Utils::CalculateExpForNextLevel(level, 600, 1.2f), expected[level - 1])
            << "level " << level;
    }
}

TEST(UtilsExperienceCurve, LevelBelowOneIsAnArgumentError) {
    for (int level : {0, -1}) {
        EXPECT_EQ(ThrownMessage([&] { Utils::CalculateExpForNextLevel(level, 600, 1.2f); }),
                  "Level must be at least 1.");
    }
}

TEST(UtilsRandomByWeight, ArgumentErrors) {
    EXPECT_EQ(ThrownMessage([] { Utils::RandomByWeight({}); }),
              "Weights array cannot be null or empty");
    const std::vector<float> negative{3.0f, -1.0f};
    EXPECT_EQ(ThrownMessage([&] { Utils::RandomByWeight(negative); }),
              "Weights cannot be negative");
    // NaN compares false with every number, so a check for negative weights lets it through; it
    // needs a check and a message of its own.
    const std::vector<float> notANumber{1.0f, std::nanf("")};
    EXPECT_EQ(ThrownMessage([&] { Utils::RandomByWeight(notANumber); }),
              "Weights must be finite numbers");
}

// With a total of zero there is no share to draw by, and the answer is fixed at index 0.
TEST(UtilsRandomByWeight, AllZeroWeightsGiveTheFirstIndex) {
    Engine::Random::Seed(7);
    const std::vector<float> zeros{0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(Utils::RandomByWeight(zeros), 0);
    }
}

// The leading zero matters: a draw at the very bottom of the range must still skip index 0 and
// land on the one entry with weight.
TEST(UtilsRandomByWeight, ZeroWeightIsNeverDrawnAfterTheFirst) {
    Engine::Random::Seed(8);
    const std::vector<float> weights{0.0f, 1.0f, 0.0f};
    for (int i = 0; i < 500; ++i) {
        ASSERT_EQ(Utils::RandomByWeight(weights), 1);
    }
}

TEST(UtilsRandomByWeight, SeventyFiveTwentyFiveGivesTheFirstAboutThreeInFour) {
    Engine::Random::Seed(42);
    const std::vector<float> weights{75.0f, 25.0f};
    constexpr int kDraws = 40000;
    int first = 0;
    for (int i = 0; i < kDraws; ++i) {
        const int index = Utils::RandomByWeight(weights);
        ASSERT_TRUE(index == 0 || index == 1);
        first += index == 0 ? 1 : 0;
    }
    // The standard deviation of the share over 40000 draws is about 0.002, so 0.015 leaves wide
    // room for chance yet catches a wrong weighting.
    EXPECT_NEAR(static_cast<double>(first) / kDraws, 0.75, 0.015);
}

TEST(UtilsRandomFromList, DrawsEveryElementAndRefusesAnEmptyList) {
    Engine::Random::Seed(3);
    const std::vector<int> list{4, 5, 6};
    // A set drops repeats, so equality with the full list shows both that each element turned up
    // and that nothing else did.
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        seen.insert(Utils::GetRandomFromList(list));
    }
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
    const std::vector<int> empty;
    EXPECT_EQ(ThrownMessage([&] { Utils::GetRandomFromList(empty); }),
              "List cannot be null or empty");
}

TEST(UtilsSpawnLine, OnlyXMovesAndStaysWithinTheRadius) {
    Engine::Random::Seed(11);
    float lowest = 0.0f;
    float highest = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        const glm::vec3 p = Utils::GetRandomPositionAroundX(Define::SpawnPointEnemy, 2.5f);
        // Compared exactly: y and z have to be handed through from the centre, not recomputed.
        ASSERT_EQ(p.y, 0.0f);
        ASSERT_EQ(p.z, 15.0f);
        ASSERT_GE(p.x, -2.5f);
        ASSERT_LE(p.x, 2.5f);
        lowest = std::min(lowest, p.x);
        highest = std::max(highest, p.x);
    }
    // Both sides of the line are used, out to near the radius.
    EXPECT_LT(lowest, -2.0f);
    EXPECT_GT(highest, 2.0f);
}

TEST(UtilsScatter, XAndYMoveTogetherAndZByTheSine) {
    Engine::Random::Seed(12);
    const glm::vec3 center{1.0f, 2.0f, 3.0f};
    bool zMoved = false;
    for (int i = 0; i < 2000; ++i) {
        const glm::vec3 p = Utils::GetRandomPositionAround(center, 4.0f);
        const float dx = p.x - center.x;
        const float dy = p.y - center.y;
        const float dz = p.z - center.z;
        // The same offset is applied to x and y, so the reach is a circle in x and z: dx² + dz²
        // stays within 4² = 16, plus a little for float rounding.
        ASSERT_NEAR(dx, dy, 1e-5f);
        ASSERT_LE(dx * dx + dz * dz, 16.0f + 1e-3f);
        zMoved = zMoved || std::fabs(dz) > 1.0f;
    }
    // Without this check, a scatter that left z alone would pass the bounds above.
    EXPECT_TRUE(zMoved);
}

TEST(UtilsScatter, ZeroRadiusStaysOnTheCenter) {
    const glm::vec3 center{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(Utils::GetRandomPositionAround(center, 0.0f), center);
    EXPECT_EQ(Utils::GetRandomPositionAroundX(center, 0.0f), center);
}

}  // namespace
