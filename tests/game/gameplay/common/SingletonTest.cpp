/*
 * Tests the singleton bases, for scene components and for a plain object, then the random ranges,
 * the layer constants and the small transform and vector helpers. The scene tests share a world
 * driven by a main loop on a headless backend, and run a frame where a removal has to take effect
 * before they look again. The range tests seed the shared random generator first, so their draws
 * repeat from run to run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "ProcessTest.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/runtime/MainLoop.h"
#include "game/gameplay/common/ManualSingletonMono.h"
#include "game/gameplay/common/MonoSingleton.h"
#include "game/gameplay/common/Singleton.h"
#include "game/gameplay/common/SingletonMono.h"
#include "game/gameplay/utils/CoreExtensions.h"
#include "game/gameplay/utils/DuoFloat.h"
#include "game/gameplay/utils/DuoInt.h"
#include "game/gameplay/utils/PhysicsHelper.h"

namespace {

// Each type passes itself to its base, so each has an instance of its own. The type names also
// appear in the log texts and object names expected below, so renaming one means changing those
// strings.
struct TestManager : Korvex::ManualSingletonMono<TestManager> {};
struct TestFound : Korvex::MonoSingleton<TestFound> {};
struct TestMade : Korvex::SingletonMono<TestMade> {};

struct SingletonFixture : ProcessTest {
    Engine::World world;
    Engine::HeadlessBackend backend;
    // Built from the world and the backend, so it must stay declared after both.
    Engine::MainLoop loop{world, backend};
};

TEST_F(SingletonFixture, SecondManualInstanceWarnsAndRemovesItselfTheFirstStays) {
    Engine::LogCapture capture;
    TestManager& first = world.CreateObject("first").AddComponent<TestManager>();
    Engine::SceneObject& second = world.CreateObject("second");
    second.AddComponent<TestManager>();
    // The text is matched exactly as it is logged, spelling included.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "Already has intsance of TestManager"), 1u);
    loop.RunFrame();
    // Only the extra component goes; its object is still there to be asked.
    EXPECT_EQ(second.GetComponent<TestManager>(), nullptr);
    EXPECT_EQ(TestManager::Instance(), &first);
}

TEST_F(SingletonFixture, ManualInstanceIsNoneWithAWarningWhenMissingAndSilentDuringShutdown) {
    {
        // This capture ends with the block, so the one opened after Quit holds nothing from this
        // first lookup.
        Engine::LogCapture capture;
        EXPECT_EQ(TestManager::Instance(), nullptr);
        EXPECT_EQ(
            capture.Count(Engine::LogLevel::Warning, "Cannot find Object with type TestManager"),
            1u);
    }
    world.CreateObject("m").AddComponent<TestManager>();
    ASSERT_NE(TestManager::Instance(), nullptr);
    world.Quit();
    Engine::LogCapture capture;
    // A manager was placed and found just before, yet after Quit the answer is none, and no
    // warning is logged.
    EXPECT_EQ(TestManager::Instance(), nullptr);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(SingletonFixture, MonoSingletonFindsTheFirstActiveCopyAndANewerOneReplacesIt) {
    Engine::SceneObject& inactive = world.CreateObject("inactive");
    // Created first and left inactive for the whole test, so both lookups that search have to pass
    // over it.
    inactive.SetActive(false);
    inactive.AddComponent<TestFound>();
    EXPECT_EQ(TestFound::Instance(), nullptr);
    TestFound& a = world.CreateObject("a").AddComponent<TestFound>();
    EXPECT_EQ(TestFound::Instance(), &a);
    TestFound& b = world.CreateObject("b").AddComponent<TestFound>();
    EXPECT_EQ(TestFound::Instance(), &b);
    world.Destroy(b);
    // The removal is carried out by the frame; after it the lookup has to search again and comes
    // back to the older copy.
    loop.RunFrame();
    EXPECT_EQ(TestFound::Instance(), &a) << "found again after the instance went";
}

TEST_F(SingletonFixture, SingletonMonoMakesItsOwnObjectWhenNoneIsPlaced) {
    TestMade* made = TestMade::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Object().Name(), "[@TestMade]");
    EXPECT_TRUE(TestMade::IsInstanceValid());
    // Clear takes the marking off the object's name but keeps the instance, so the next access
    // returns the same component and makes no second one.
    made->Clear();
    EXPECT_EQ(made->Object().Name(), "TestMade");
    EXPECT_EQ(TestMade::Instance(), made);
}

TEST(SingletonPlain, MadeOnceOnFirstAccess) {
    // A type local to this test, so no other test can have touched its singleton. If the second
    // access made a new object, it would read 0 and not 4.
    struct Counter {
        int value = 0;
    };
    Korvex::Singleton<Counter>::Instance().value = 4;
    EXPECT_EQ(Korvex::Singleton<Counter>::Instance().value, 4);
}

TEST(DuoRanges, IntIncludesBothEndsAndFloatStaysInside) {
    Engine::Random::Seed(11);
    std::set<int> seen;
    const Korvex::DuoInt range(3, 5);
    // With three possible values, 300 draws leave practically no chance of missing one.
    for (int i = 0; i < 300; ++i) {
        seen.insert(range.Random());
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    const Korvex::DuoFloat f(1.5f, 2.5f);
    for (int i = 0; i < 300; ++i) {
        const float v = f.Random();
        EXPECT_GE(v, 1.5f);
        EXPECT_LE(v, 2.5f);
    }
}

// Ranges at the ends of int: the top is reached and nothing past it; a draw is the one an
// exclusive range one wider gives.
TEST(DuoRanges, IntRangesReachTheEndsOfInt) {
    Engine::Random::Seed(3);
    std::set<int> seen;
    // Turning this into an exclusive range would need INT_MAX + 1 as its upper bound, which an int
    // cannot hold.
    const Korvex::DuoInt top(INT_MAX - 1, INT_MAX);
    for (int i = 0; i < 200; ++i) {
        seen.insert(top.Random());
    }
    EXPECT_EQ(seen, (std::set<int>{INT_MAX - 1, INT_MAX}));
    // This range has 2^32 values, one more than a 32-bit unsigned width can express, so a width
    // computed in 32 bits would wrap to 0.
    const Korvex::DuoInt whole(INT_MIN, INT_MAX);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 200; ++i) {
        const int v = whole.Random();
        negative = negative || v < 0;
        positive = positive || v > 0;
    }
    EXPECT_TRUE(negative && positive);
    std::vector<int> inclusive;
    std::vector<int> exclusive;
    Engine::Random::Seed(9);
    for (int i = 0; i < 50; ++i) {
        inclusive.push_back(Engine::Random::RangeInclusive(-7, 12));
    }
    // Seeded again with the same number so both lists start from the same generator state. -7 to
    // 12 inclusive and -7 to 13 exclusive both cover 20 values, and the lists must agree draw by
    // draw.
    Engine::Random::Seed(9);
    for (int i = 0; i < 50; ++i) {
        exclusive.push_back(Engine::Random::Range(-7, 13));
    }
    EXPECT_EQ(inclusive, exclusive);
}

TEST(PhysicsHelperTest, LayersAreTheTableNumbersOfTheirNames) {
    EXPECT_EQ(Korvex::PhysicsHelper::LAYER_ENEMY, Engine::LayerTable::NameToLayer("Enemy"));
    // Only the enemy constant is compared with the table; these two are just required not to be
    // negative.
    EXPECT_GE(Korvex::PhysicsHelper::LAYER_PLAYER, 0);
    EXPECT_GE(Korvex::PhysicsHelper::LAYER_OBSTACLE, 0);
    EXPECT_NE(Korvex::PhysicsHelper::LAYER_ENEMY, Korvex::PhysicsHelper::LAYER_PLAYER);
}

TEST(CoreExtensionsTest, ResetsAndVectorShorthands) {
    Engine::World world;
    Engine::SceneObject& parent = world.CreateObject("p");
    parent.GetTransform().SetPosition({5, 0, 0});
    Engine::SceneObject& o = world.CreateObject("o", &parent.GetTransform());
    o.GetTransform().SetLocalPosition({1, 2, 3});
    o.GetTransform().SetLocalScale({2, 2, 2});
    // Resets the world position, not the local one: under a parent at x = 5 the child ends at 0,
    // which is -5 locally.
    Korvex::CoreExtensions::ResetGlobal(o.GetTransform());
    EXPECT_EQ(o.GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_EQ(o.GetTransform().LocalScale(), glm::vec3(1.0f));
    // Now the local position becomes zero, which puts the child on its parent at (5, 0, 0).
    Korvex::CoreExtensions::ResetLocal(o.GetTransform());
    EXPECT_EQ(o.GetTransform().Position(), glm::vec3(5, 0, 0));
    EXPECT_EQ(Korvex::CoreExtensions::SetY({1, 2, 3}, 9), glm::vec3(1, 9, 3));
    EXPECT_EQ(Korvex::CoreExtensions::AddToZ({1, 2, 3}, 1), glm::vec3(1, 2, 4));
    EXPECT_EQ(Korvex::CoreExtensions::ToVector3({1, 2}), glm::vec3(1, 2, 0));
}

}  // namespace
