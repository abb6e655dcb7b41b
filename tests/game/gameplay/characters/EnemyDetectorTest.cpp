#include <gtest/gtest.h>

#include <vector>

#include "engine/core/LayerTable.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/characters/CombatFixture.h"
#include "game/gameplay/characters/EnemyDetector.h"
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

}  // namespace
