#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/LayerTable.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/characters/CombatFixture.h"
#include "game/gameplay/characters/EnemyDetector.h"
#include "game/gameplay/characters/EnemyLane.h"
#include "game/gameplay/characters/IEnemyDetector.h"

namespace {

using CombatTesting::BaseEnemyBehavior;
using CombatTesting::CombatFixture;
using Korvex::Combat::EnemyDetector;
using Korvex::Combat::IEnemyDetector;

// An owner that writes down every change it is told of.
class Listener : public Engine::Component, public IEnemyDetector {
  public:
    std::vector<BaseEnemyBehavior*> told;
    void OnCloseEnemyChanged(BaseEnemyBehavior* enemy) override { told.push_back(enemy); }
    const Engine::LifeToken& Life() const override { return Component::Life(); }
};

class EnemyDetectorTest : public CombatFixture {
  protected:
    void SetUp() override {
        BuildIdle();
        Engine::SceneObject& object = world.CreateObject("Sensor");
        object.SetLayer(Engine::LayerTable::NameToLayer("Sensor"));
        object.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        object.AddComponent<Engine::SphereCollider>(10.0f).SetTrigger(true);
        sensor = &object.AddComponent<EnemyDetector>();
        listener = &world.CreateObject("Owner").AddComponent<Listener>();
        sensor->Initialise(listener);
    }
    static void Kill(BaseEnemyBehavior& enemy) {
        enemy.TakeDamage(1e9f, glm::vec3(0.0f), glm::vec3(0.0f), HitType::Hit);
    }

    EnemyDetector* sensor = nullptr;
    Listener* listener = nullptr;
};

TEST_F(EnemyDetectorTest, KeepsTheNearestLivingEnemyAndTheEarlierOfTwoAtOneDistance) {
    BaseEnemyBehavior& first = Zombie({3.0f, 0.0f, 4.0f});  // 5 away
    Frames(1);
    BaseEnemyBehavior& same = Zombie({-3.0f, 0.0f, 4.0f});  // 5 away, entered later
    Frames(1);
    EXPECT_EQ(sensor->DetectedEnemiesCount(), 2);
    EXPECT_EQ(sensor->ClosestEnemy(), &first);
    BaseEnemyBehavior& nearer = Zombie({0.0f, 0.0f, 2.0f});
    Frames(1);
    EXPECT_EQ(sensor->ClosestEnemy(), &nearer);
    // A dead entry still listed is passed over.
    Kill(nearer);
    sensor->UpdateClosestEnemy();
    EXPECT_EQ(sensor->ClosestEnemy(), &first);
    Kill(first);
    Kill(same);
    sensor->UpdateClosestEnemy();
    EXPECT_EQ(sensor->ClosestEnemy(), nullptr) << "every entry is dead";
    ASSERT_FALSE(listener->told.empty());
    EXPECT_EQ(listener->told.back(), nullptr) << "the owner hears of it";
    const std::vector<BaseEnemyBehavior*> expected = {&first, &nearer, &first, nullptr};
    EXPECT_EQ(listener->told, expected);
}

TEST_F(EnemyDetectorTest, ADeathReportEmptiesTheListAndTheOwnerLosesItsTarget) {
    BaseEnemyBehavior& only = Zombie({0.0f, 0.0f, 5.0f});
    Frames(1);
    ASSERT_EQ(sensor->ClosestEnemy(), &only);
    sensor->OnEnemyDied(&only);
    EXPECT_EQ(sensor->DetectedEnemiesCount(), 0);
    EXPECT_EQ(sensor->ClosestEnemy(), nullptr);
    EXPECT_EQ(listener->told.back(), nullptr);
}

TEST_F(EnemyDetectorTest, ADyingEnemyThatWalksInAfterItsDeathReportIsNeverListed) {
    BaseEnemyBehavior& dying = Zombie({0.0f, 0.0f, 30.0f});
    Frames(1);
    Kill(dying);
    // Its body stays on the lane for a while; it reaches the sphere after the report.
    dying.GetTransform().SetPosition({0.0f, 0.0f, 4.0f});
    Frames(1);
    EXPECT_EQ(sensor->DetectedEnemiesCount(), 0);
    sensor->TryAddClosestEnemy(&dying);
    EXPECT_EQ(sensor->DetectedEnemiesCount(), 0);
    EXPECT_TRUE(listener->told.empty());
}

TEST_F(EnemyDetectorTest, RandomTargetsStartWithTheNearestAndNeverRunShort) {
    // With nothing listed every entry is the nearest enemy, that is none.
    EXPECT_EQ(sensor->GetRandomTargets(3), std::vector<BaseEnemyBehavior*>(4, nullptr));
    BaseEnemyBehavior& one = Zombie({0.0f, 0.0f, 5.0f});
    Frames(1);
    EXPECT_EQ(sensor->GetRandomTargets(3), std::vector<BaseEnemyBehavior*>(4, &one));
    BaseEnemyBehavior& other = Zombie({1.0f, 0.0f, 7.0f});
    Frames(1);
    const auto targets = sensor->GetRandomTargets(8);
    ASSERT_EQ(targets.size(), 9u);
    EXPECT_EQ(targets.front(), &one);
    for (BaseEnemyBehavior* target : targets) {
        EXPECT_TRUE(target == &one || target == &other);
    }
}

TEST_F(EnemyDetectorTest, OneEnemyAloneIsNeverLookedAtAgainUntilAnotherComes) {
    BaseEnemyBehavior& alone = Zombie({0.0f, 0.0f, 8.0f});
    Frames(1);
    listener->told.clear();
    Seconds(3);
    EXPECT_TRUE(listener->told.empty());
    // Two listed: the periodic check finds the one that came closer.
    BaseEnemyBehavior& far = Zombie({0.0f, 0.0f, 9.0f});
    Frames(1);
    far.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    Seconds(1.1);
    EXPECT_EQ(sensor->ClosestEnemy(), &far);
    EXPECT_NE(sensor->ClosestEnemy(), &alone);
}

TEST_F(EnemyDetectorTest, LosingTheTargetByLeavingOrDyingTakesTheNextNearestAtOnce) {
    BaseEnemyBehavior& near = Zombie({0.0f, 0.0f, 2.0f});
    BaseEnemyBehavior& middle = Zombie({0.0f, 0.0f, 5.0f});
    BaseEnemyBehavior& far = Zombie({1.0f, 0.0f, 8.0f});
    Frames(1);
    ASSERT_EQ(sensor->ClosestEnemy(), &near);
    // Out of range: the contact pass ends it and the next one is the target in that frame.
    near.GetTransform().SetPosition({0.0f, 0.0f, 40.0f});
    Frames(2);
    EXPECT_EQ(sensor->DetectedEnemiesCount(), 2);
    EXPECT_EQ(sensor->ClosestEnemy(), &middle);
    // A death report retargets before anything else runs.
    Kill(middle);
    sensor->OnEnemyDied(&middle);
    EXPECT_EQ(sensor->ClosestEnemy(), &far);
    EXPECT_EQ(listener->told.back(), &far);
}

TEST_F(EnemyDetectorTest, AnEnemyBackInItsPoolIsNoTargetAndItsNextLifeIsListedAfresh) {
    BaseEnemyBehavior& first = Zombie({0.0f, 0.0f, 2.0f});
    BaseEnemyBehavior& other = Zombie({0.0f, 0.0f, 6.0f});
    Frames(1);
    ASSERT_EQ(sensor->ClosestEnemy(), &first);
    first.Object().SetActive(false);
    // Its leave comes with the next contact pass; until then the entry already reads as gone.
    EXPECT_EQ(sensor->ClosestEnemy(), nullptr);
    for (BaseEnemyBehavior* target : sensor->GetRandomTargets(6)) {
        EXPECT_NE(target, &first);
    }
    // Taken again from the pool within the frame and put far away: the old life's entry goes
    // with its leave, and the new life is not listed.
    first.Object().SetActive(true);
    first.GetTransform().SetPosition({0.0f, 0.0f, 30.0f});
    Frames(2);
    EXPECT_EQ(sensor->DetectedEnemiesCount(), 1);
    EXPECT_EQ(sensor->ClosestEnemy(), &other);
    // Walking in, its new life is listed and wins.
    first.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    Frames(2);
    EXPECT_EQ(sensor->DetectedEnemiesCount(), 2);
    EXPECT_EQ(sensor->ClosestEnemy(), &first);
}

// Two walking past each other: the sensor keeps its choice until its periodic check, then takes
// the one now nearer.
TEST_F(EnemyDetectorTest, AnOvertakingEnemyBecomesTheTargetAtTheNextPeriodicCheck) {
    BaseEnemyBehavior& first = Zombie({0.0f, 0.0f, 2.0f});
    Frames(1);
    BaseEnemyBehavior& second = Zombie({0.0f, 0.0f, 4.0f});
    Frames(2);
    ASSERT_EQ(sensor->ClosestEnemy(), &first);
    sensor->checkDelay = 1.0f;
    Frames(70);  // the check after the entries is behind
    second.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    Frames(20);
    EXPECT_EQ(sensor->ClosestEnemy(), &first) << "not before the check is due";
    Frames(45);
    EXPECT_EQ(sensor->ClosestEnemy(), &second);
}

// Crowds of every size inside the range, then moved about (the lane's order must follow): with
// the check every frame the sensor's choice is always the nearest living one by plain search,
// the earliest on ties.
TEST_F(EnemyDetectorTest, InACrowdTheNearestLivingEnemyIsChosenEveryFrame) {
    sensor->checkDelay = 0.0f;
    struct Case {
        int count;
        int dead;      // the first `dead` of them are killed
        bool onAGrid;  // whole-unit places: many enemies at one distance
    };
    const Case cases[] = {{1, 0, false},   {2, 1, false},    {9, 3, true},
                          {60, 10, false}, {400, 50, false}, {400, 0, true}};
    std::mt19937 random(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " enemies, " << c.dead << " dead");
        std::uniform_real_distribution<float> place(-6.0f, 6.0f);
        std::uniform_int_distribution<int> grid(-6, 6);
        const auto where = [&] {
            return c.onAGrid ? glm::vec3(static_cast<float>(grid(random)), 0.0f,
                                         static_cast<float>(grid(random)))
                             : glm::vec3(place(random), 0.0f, place(random));
        };
        std::vector<BaseEnemyBehavior*> crowd;
        for (int i = 0; i < c.count; ++i) {
            crowd.push_back(&Zombie(where()));
            // One a frame, so that the order of entry is the order of the crowd.
            Frames(1);
        }
        for (int i = 0; i < c.dead; ++i) {
            Kill(*crowd[static_cast<size_t>(i)]);
        }
        for (int round = 0; round < 3; ++round) {
            Frames(2);
            BaseEnemyBehavior* expected = nullptr;
            float best = std::numeric_limits<float>::max();
            for (BaseEnemyBehavior* enemy : crowd) {
                const glm::vec3 d = enemy->GetTransform().Position();
                if (!enemy->IsDead() && glm::dot(d, d) < best) {
                    best = glm::dot(d, d);
                    expected = enemy;
                }
            }
            EXPECT_EQ(sensor->ClosestEnemy(), expected) << "round " << round;
            for (size_t i = static_cast<size_t>(c.dead); i < crowd.size(); ++i) {
                crowd[i]->GetTransform().SetPosition(where());
            }
        }
        for (BaseEnemyBehavior* enemy : crowd) {
            enemy->Object().SetActive(false);
        }
        // A frame may pass without a physics step, and so without a contact pass.
        Frames(2);
        EXPECT_EQ(sensor->DetectedEnemiesCount(), 0);
        EXPECT_EQ(sensor->ClosestEnemy(), nullptr);
    }
}

TEST_F(EnemyDetectorTest, TwoSensorsShareTheLaneWithoutSeeingEachOthersEnemies) {
    Engine::SceneObject& object = world.CreateObject("Second Sensor");
    object.SetLayer(Engine::LayerTable::NameToLayer("Sensor"));
    object.GetTransform().SetPosition({0.0f, 0.0f, 30.0f});
    object.AddComponent<Engine::SphereCollider>(5.0f).SetTrigger(true);
    auto& second = object.AddComponent<EnemyDetector>();
    auto& secondOwner = world.CreateObject("Second Owner").AddComponent<Listener>();
    second.Initialise(&secondOwner);
    BaseEnemyBehavior& mine = Zombie({0.0f, 0.0f, 9.0f});
    BaseEnemyBehavior& theirs = Zombie({0.0f, 0.0f, 27.0f});
    Frames(1);
    EXPECT_EQ(sensor->ClosestEnemy(), &mine);
    EXPECT_EQ(second.ClosestEnemy(), &theirs);
    // Leaving one sensor's range for the other's moves it from one list to the other.
    mine.GetTransform().SetPosition({0.0f, 0.0f, 29.0f});
    Frames(2);
    EXPECT_EQ(sensor->ClosestEnemy(), nullptr);
    EXPECT_EQ(second.ClosestEnemy(), &mine);
    EXPECT_EQ(second.DetectedEnemiesCount(), 2);
    // A destroyed sensor gives up its share; the other goes on.
    world.Destroy(object);
    Frames(1);
    mine.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    Frames(2);
    EXPECT_EQ(sensor->ClosestEnemy(), &mine);
}

}  // namespace
