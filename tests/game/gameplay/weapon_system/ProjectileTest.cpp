/*
 * Flies single projectiles at zombies and checks what they damage and when they end. Each test
 * places enemies, takes a copy of a shipped template through Shot, launches it with Initialise,
 * lets time pass and then reads the health lost and whether the copy is still active. Bolts, lava
 * balls, lightning strikes and shurikens are covered, along with walls, elements, pausing and pool
 * reuse. Distances, speeds and waits are chosen together, so changing one of them can make a test
 * pass or fail for another reason.
 */
#include <gtest/gtest.h>

#include <memory>

#include <glm/geometric.hpp>

#include "engine/core/LayerTable.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/characters/CombatFixture.h"
#include "game/gameplay/extra_components/pool_manager/PoolSettings.h"
#include "game/gameplay/weapon_system/bullet/LavaBulletBehavior.h"
#include "game/gameplay/weapon_system/bullet/LightningBulletBehavior.h"
#include "game/gameplay/weapon_system/bullet/PlayerBulletBehavior.h"
#include "game/gameplay/weapon_system/bullet/ShurikenBulletBehavior.h"

namespace {

using namespace CombatTesting;
using Korvex::Combat::HeroTemplateLibrary;
using Korvex::Combat::LavaBulletBehavior;
using Korvex::Combat::LightningBulletBehavior;
using Korvex::Combat::PlayerBulletBehavior;
using Korvex::Combat::ShurikenBulletBehavior;

// The hero side's NoDamage switch, which only the hero class (and so a test's subclass) sets.
struct NoDamage : CharacterBehaviour {
    explicit NoDamage(bool on) { SetNoDamage(on); }
    // The switch affects blasts that never see this object, so it is shared state. Clearing it in
    // the destructor keeps it out of later tests even when an assertion leaves the test early.
    ~NoDamage() override { SetNoDamage(false); }
};

class ProjectileTest : public CombatFixture {
  protected:
    void SetUp() override { BuildIdle(); }

    // A copy of the shipped projectile template, at `at` heading along `forward`.
    template <class T>
    T& Shot(const char* name, glm::vec3 at, glm::vec3 forward = {0.0f, 0.0f, 1.0f}) {
        const Engine::ObjectTemplate* shot = HeroTemplateLibrary::Find(name);
        EXPECT_NE(shot, nullptr) << name;
        auto& copy = world.Instantiate(*shot, at, Engine::Transform::LookRotation(forward));
        T* behaviour = copy.GetComponent<T>();
        EXPECT_NE(behaviour, nullptr) << name;
        return *behaviour;
    }
    // A shot that has ended is deactivated and not destroyed, which is why tests may still ask
    // about it afterwards.
    static bool Flying(const Engine::Component& c) { return c.Object().ActiveSelf(); }
    void Wall(glm::vec3 at) {
        Engine::SceneObject& wall = world.CreateObject("Wall");
        wall.SetLayer(Engine::LayerTable::NameToLayer("Obstacle"));
        wall.GetTransform().SetPosition(at);
        wall.AddComponent<Engine::BoxCollider>(glm::vec3(4.0f, 3.0f, 0.5f));
    }
};

// Both zombies share one spot so the bolt meets them together. The sum is checked because either
// may be the one hit. The 3 units take about 0.15 s at speed 20, so after 1 s it is the hit and
// not the 3 s lifetime that ended the bolt.
TEST_F(ProjectileTest, AShotThatEndsOnItsHitDamagesExactlyOneOfTwoEnemiesItTouchesAtOnce) {
    BaseEnemyBehavior& a = Zombie({0.0f, 0.0f, 5.0f});
    BaseEnemyBehavior& b = Zombie({0.0f, 0.0f, 5.0f});
    auto& bolt = Shot<PlayerBulletBehavior>("Crossbow Bolt", {0.0f, 1.0f, 2.0f});
    bolt.Initialise(10.0f, 20.0f, ElementType::None, &a, 3.0f, true);
    Seconds(1);
    EXPECT_FALSE(Flying(bolt));
    EXPECT_EQ(Lost(a) + Lost(b), 10.0f);
}

TEST_F(ProjectileTest, ShotsLaunchedInsideTheBaseAndAHerosSensorFlyOnToTheirEnemy) {
    CharacterBehaviour& hero = MainHero();
    Engine::SceneObject& base = world.CreateObject("Base");
    base.SetLayer(Engine::LayerTable::NameToLayer("Player"));
    base.AddComponent<Engine::BoxCollider>(glm::vec3(7.0f, 3.0f, 2.0f));
    BaseEnemyBehavior& enemy = Zombie({0.0f, 0.0f, 30.0f});  // out of the hero's range
    const glm::vec3 at = hero.GetTransform().Position() + glm::vec3(0.0f, 0.3f, 0.0f);
    auto& first = Shot<PlayerBulletBehavior>("Crossbow Bolt", at);
    auto& second = Shot<PlayerBulletBehavior>("Crossbow Bolt", at);
    first.Initialise(10.0f, 30.0f, ElementType::None, &enemy, 3.0f, true);
    second.Initialise(10.0f, 30.0f, ElementType::None, &enemy, 3.0f, true);
    // At speed 30 the shots have gone about 6 units by now, clear of where they started but far
    // from the enemy at z 30. The later 1.5 s is enough to reach it, and two hits of 10 make 20.
    Seconds(0.2);
    EXPECT_TRUE(Flying(first)) << "neither the base, the sensor nor the other shot ends it";
    Seconds(1.5);
    EXPECT_EQ(Lost(enemy), 20.0f);
}

TEST_F(ProjectileTest, AShotIntoAWallEndsThereWithoutDamage) {
    BaseEnemyBehavior& enemy = Zombie({0.0f, 0.0f, 8.0f});
    Wall({0.0f, 0.5f, 4.0f});
    auto& bolt = Shot<PlayerBulletBehavior>("Crossbow Bolt", {0.0f, 1.0f, 1.0f});
    bolt.Initialise(10.0f, 20.0f, ElementType::None, &enemy, 3.0f, true);
    // Long enough for the bolt to have covered the 7 units to the enemy (0.35 s at speed 20) had
    // the wall let it through, and well short of its 3 s lifetime.
    Seconds(0.5);
    EXPECT_FALSE(Flying(bolt));
    EXPECT_EQ(Lost(enemy), 0.0f);
}

TEST_F(ProjectileTest, DamageGoesThroughTheElementTable) {
    BaseEnemyBehavior& ice = Zombie({0.0f, 0.0f, 5.0f}, 1000.0f, ElementType::Ice);
    BaseEnemyBehavior& wind = Zombie({3.0f, 0.0f, 5.0f}, 1000.0f, ElementType::Wind);
    Shot<PlayerBulletBehavior>("Crossbow Bolt", {0.0f, 1.0f, 2.0f})
        .Initialise(10.0f, 20.0f, ElementType::Fire, &ice, 3.0f, true);
    Shot<PlayerBulletBehavior>("Crossbow Bolt", {3.0f, 1.0f, 2.0f})
        .Initialise(10.0f, 20.0f, ElementType::Fire, &wind, 3.0f, true);
    Seconds(0.5);
    // Base damage is 10, so fire on ice counts 1.5 times and fire on wind half. The 1000 health
    // keeps both enemies alive through the hit.
    EXPECT_EQ(Lost(ice), 15.0f) << "fire beats ice";
    EXPECT_EQ(Lost(wind), 5.0f) << "wind resists fire";
}

TEST_F(ProjectileTest, ALavaBallBlastsEveryLivingEnemyWithinItsRadiusWhereItLands) {
    BaseEnemyBehavior& target = Zombie({0.0f, 0.0f, 6.0f});
    BaseEnemyBehavior& near = Zombie({1.6f, 0.0f, 6.0f});
    BaseEnemyBehavior& far = Zombie({0.0f, 0.0f, 12.0f});
    BaseEnemyBehavior& dead = Zombie({-1.0f, 0.0f, 6.5f}, 5.0f);
    // Killed before the throw. It lies about 1.1 units from the target, inside the blast radius of
    // 3, so the blast has to cope with a dead enemy in range.
    dead.TakeDamage(5.0f, glm::vec3(0.0f), glm::vec3(0.0f), HitType::Hit);
    auto& ball = Shot<LavaBulletBehavior>("Lava Ball", {0.0f, 2.5f, 0.5f});
    ball.Initialise(20.0f, 8.0f, ElementType::None, &target, -1.0f, false, 10.0f, nullptr, {1, 2},
                    3.0f);
    Seconds(1);
    EXPECT_FALSE(Flying(ball));
    // At least the blast; a direct hit may come on top. The neighbour 1.6 units away can only get
    // the blast, so its loss is exact, and the one 6 units away lies outside the radius of 3.
    EXPECT_GE(Lost(target), 20.0f);
    EXPECT_EQ(Lost(near), 20.0f);
    EXPECT_EQ(Lost(far), 0.0f);
    EXPECT_TRUE(dead.IsDead());
}

TEST_F(ProjectileTest, AnEnemyALavaBallMeetsOnItsWayTakesTheHitAndTheBlastThere) {
    BaseEnemyBehavior& target = Zombie({0.0f, 0.0f, 12.0f});
    BaseEnemyBehavior& inTheWay = Zombie({0.0f, 0.0f, 6.0f});
    auto& ball = Shot<LavaBulletBehavior>("Lava Ball", {0.0f, 1.2f, 0.5f});
    ball.Initialise(20.0f, 4.0f, ElementType::None, &target, -1.0f, false, 10.0f, nullptr, {1, 2},
                    2.0f);
    Seconds(2);
    EXPECT_FALSE(Flying(ball));
    // 20 from the direct hit plus 20 from the blast at the same place. The intended target is 6
    // units further on, beyond the blast radius of 2.
    EXPECT_EQ(Lost(inTheWay), 40.0f);
    EXPECT_EQ(Lost(target), 0.0f) << "the ball never got there";
}

// The neighbours stand 1 and 1.2 units from the two targets, inside radii of 3 and 2, so they
// would lose health if the switch did not hold the blasts back. Each target loses one share of
// damage instead of two.
TEST_F(ProjectileTest, WithNoDamageBlastsDealNothingButDirectHitsStill) {
    NoDamage on(true);
    BaseEnemyBehavior& target = Zombie({0.0f, 0.0f, 6.0f});
    BaseEnemyBehavior& near = Zombie({1.0f, 0.0f, 6.0f});
    Shot<LavaBulletBehavior>("Lava Ball", {0.0f, 2.5f, 0.5f})
        .Initialise(20.0f, 8.0f, ElementType::None, &target, -1.0f, false, 10.0f, nullptr, {1, 2},
                    3.0f);
    BaseEnemyBehavior& struck = Zombie({-2.5f, 0.0f, 9.0f});
    BaseEnemyBehavior& beside = Zombie({-1.3f, 0.0f, 9.0f});
    Shot<LightningBulletBehavior>("Lightning Bolt", {0.0f, 2.0f, 0.0f})
        .Initialise(30.0f, 0.0f, ElementType::None, &struck, -1.0f, false, 10.0f, nullptr, {0, 0},
                    2.0f);
    Seconds(1.5);
    EXPECT_EQ(Lost(target), 20.0f) << "the direct hit only";
    EXPECT_EQ(Lost(near), 0.0f);
    EXPECT_EQ(Lost(beside), 0.0f);
    EXPECT_EQ(Lost(struck), 30.0f) << "the direct hit only";
}

TEST_F(ProjectileTest, AShurikenHitsEveryEnemyItPassesOutwardAndBack) {
    BaseEnemyBehavior* line[3];
    for (int i = 0; i < 3; ++i) {
        line[i] = &Zombie({0.0f, 0.0f, 3.0f + 2.0f * static_cast<float>(i)});
    }
    BaseEnemyBehavior& aim = Zombie({3.0f, 0.0f, 9.0f});
    auto& star = Shot<ShurikenBulletBehavior>("Shuriken", {0.0f, 1.0f, 0.0f});
    star.Initialise(10.0f, 10.0f, ElementType::None, &aim, 5.0f, false);
    // Moves the turning point off the enemy aimed at, which stands at x 3, so the star flies
    // straight down the line at z 3, 5 and 7. It follows Initialise, which needs a live target to
    // launch at all.
    star.targetPos = {0.0f, 1.0f, 9.0f};
    // Out to z 9 and back is 18 units, 1.8 s at speed 10. That ends before both this wait and the
    // 5 s lifetime, so the star ended by returning. Each enemy in the line is passed twice, 10 a
    // time.
    Seconds(3);
    EXPECT_FALSE(Flying(star)) << "back where it was thrown";
    for (BaseEnemyBehavior* enemy : line) {
        EXPECT_EQ(Lost(*enemy), 20.0f);
    }
    EXPECT_EQ(Lost(aim), 0.0f);
}

TEST_F(ProjectileTest, APausedGameFreezesStraightShotsButNotStars) {
    BaseEnemyBehavior& enemy = Zombie({0.0f, 0.0f, 30.0f});
    auto& bolt = Shot<PlayerBulletBehavior>("Crossbow Bolt", {0.0f, 1.0f, 0.0f});
    bolt.Initialise(10.0f, 20.0f, ElementType::None, &enemy, 5.0f, true);
    auto& star = Shot<ShurikenBulletBehavior>("Shuriken", {2.0f, 1.0f, 0.0f});
    star.Initialise(10.0f, 10.0f, ElementType::None, &enemy, 5.0f, false);
    Pause();
    // Read after Pause, so movement from unpaused frames cannot count. In 0.5 s at speed 10 the
    // star covers about 5 units, comfortably over the 3 asked for.
    const glm::vec3 boltAt = bolt.GetTransform().Position();
    const glm::vec3 starAt = star.GetTransform().Position();
    Seconds(0.5);
    EXPECT_EQ(bolt.GetTransform().Position(), boltAt);
    EXPECT_GT(glm::distance(star.GetTransform().Position(), starAt), 3.0f);
}

TEST_F(ProjectileTest, APooledShotComesBackWithNothingOfItsLastFlight) {
    const Engine::ObjectTemplate& bolt = *HeroTemplateLibrary::Find("Crossbow Bolt");
    Korvex::Pool pool(Korvex::PoolSettings(bolt.Name(), bolt, 1, false));
    // Far enough away that a bolt at speed 1 never gets there, leaving lifetime and Deactivate as
    // the ways a flight ends in this half of the test.
    BaseEnemyBehavior& enemy = Zombie({0.0f, 0.0f, 50.0f});
    const auto launch = [&](float lifetime) {
        Engine::SceneObject* copy = pool.GetPooledObject(
            Korvex::PooledObjectSettings(true, false).SetPosition({0.0f, 1.0f, 0.0f}));
        EXPECT_NE(copy, nullptr);
        auto* shot = copy->GetComponent<PlayerBulletBehavior>();
        shot->Initialise(1.0f, 1.0f, ElementType::None, &enemy, lifetime, true);
        return shot;
    };
    PlayerBulletBehavior* first = launch(0.5f);
    Seconds(0.3);
    first->Deactivate();  // back to the pool before its lifetime ends
    PlayerBulletBehavior* second = launch(2.0f);
    ASSERT_EQ(first, second) << "the same copy";
    // 0.8 s after the first launch, past its 0.5 s lifetime. A timer left over from that flight
    // would have ended the second one 0.2 s after it began. A further 1.6 s makes 2.1 s, past the
    // second lifetime of 2 s.
    Seconds(0.5);
    EXPECT_TRUE(Flying(*second)) << "the first flight's lifetime ended with that flight";
    Seconds(1.6);
    EXPECT_FALSE(Flying(*second));

    // A lava ball's flight does not carry its tween into its next flight.
    BaseEnemyBehavior& left = Zombie({-2.0f, 0.0f, 40.0f});
    BaseEnemyBehavior& right = Zombie({2.0f, 0.0f, 8.0f});
    auto& ball = Shot<LavaBulletBehavior>("Lava Ball", {0.0f, 2.0f, 0.0f});
    ball.Initialise(5.0f, 1.0f, ElementType::None, &left, -1.0f, false, 0.0f, nullptr, {}, 1.0f);
    Seconds(0.3);
    ball.Deactivate();
    // This ball came from Shot and not from a pool, so the test wakes it and puts it back at its
    // start by hand, before Initialise launches it again.
    ball.Object().SetActive(true);
    ball.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    ball.Initialise(5.0f, 8.0f, ElementType::None, &right, -1.0f, false, 0.0f, nullptr, {}, 1.0f);
    Seconds(1);
    EXPECT_GT(Lost(right), 0.0f);
    EXPECT_EQ(Lost(left), 0.0f);
}

TEST_F(ProjectileTest, AStrikeOnAnEnemyThatDiedMeanwhileEndsAfterItsSafetySecond) {
    BaseEnemyBehavior& gone = Zombie({0.0f, 0.0f, 8.0f}, 5.0f);
    // Dead, but its object still exists. Unlike a null or destroyed target, this does not end the
    // strike inside Initialise, so the safety time has to.
    gone.TakeDamage(5.0f, glm::vec3(0.0f), glm::vec3(0.0f), HitType::Hit);
    auto& strike = Shot<LightningBulletBehavior>("Lightning Bolt", {0.0f, 2.0f, 0.0f});
    strike.Initialise(30.0f, 0.0f, ElementType::None, &gone, -1.0f, false, 0.0f, nullptr, {}, 1.0f);
    // The two waits bracket the limit: 0.1 s before it the strike is still active, 0.1 s after it
    // no longer.
    Seconds(LightningBulletBehavior::SAFETY_SECONDS - 0.1);
    EXPECT_TRUE(Flying(strike));
    Seconds(0.2);
    EXPECT_FALSE(Flying(strike));
}

TEST_F(ProjectileTest, AStrikeEndsOneSecondAfterItsFirstHitWhateverWalksInLater) {
    BaseEnemyBehavior& first = Zombie({0.0f, 0.0f, 8.0f});
    auto& strike = Shot<LightningBulletBehavior>("Lightning Bolt", {0.0f, 2.0f, 0.0f});
    strike.Initialise(30.0f, 0.0f, ElementType::None, &first, -1.0f, false, 0.0f, nullptr, {},
                      0.5f);
    Seconds(0.5);
    // Arrives while the strike is active. If its hit restarted the one-second timer, the strike
    // would last beyond 1.5 s. The checks fall at 0.95 s, still active, and at 1.1 s, ended.
    BaseEnemyBehavior& later = Zombie({0.0f, 0.0f, 8.0f});
    Seconds(0.1);
    EXPECT_EQ(Lost(later), 60.0f) << "struck the same way: direct hit and blast";
    Seconds(0.35);
    EXPECT_TRUE(Flying(strike));
    Seconds(0.15);
    EXPECT_FALSE(Flying(strike)) << "one second after the first strike";
}

TEST_F(ProjectileTest, ACrowdAStrikeLandsInSharesOneBlastInsteadOfABlastPerMember) {
    BaseEnemyBehavior* crowd[5];
    for (auto*& enemy : crowd) {
        enemy = &Zombie({0.0f, 0.0f, 8.0f});
    }
    auto& strike = Shot<LightningBulletBehavior>("Lightning Bolt", {0.0f, 2.0f, 0.0f});
    strike.Initialise(10.0f, 0.0f, ElementType::None, crowd[0], -1.0f, false, 0.0f, nullptr, {},
                      2.0f);
    Seconds(0.5);
    for (BaseEnemyBehavior* enemy : crowd) {
        // 10 for the direct hit plus 10 for the shared blast. A blast for each of the five members
        // would make it 10 + 5 * 10 = 60.
        EXPECT_EQ(Lost(*enemy), 20.0f) << "its direct hit and the one blast";
    }
}

// No frame runs between Initialise and each check, so the shot must have been given back within
// the call itself.
TEST_F(ProjectileTest, WithoutALiveTargetLavaLightningAndStarsGoBackAtOnce) {
    BaseEnemyBehavior& gone = Zombie({0.0f, 0.0f, 8.0f});
    auto& ball = Shot<LavaBulletBehavior>("Lava Ball", {0.0f, 2.0f, 0.0f});
    ball.Initialise(5.0f, 8.0f, ElementType::None, nullptr, -1.0f, false, 0.0f, nullptr, {}, 1.0f);
    EXPECT_FALSE(Flying(ball));
    auto& strike = Shot<LightningBulletBehavior>("Lightning Bolt", {0.0f, 2.0f, 0.0f});
    strike.Initialise(5.0f, 0.0f, ElementType::None, nullptr, -1.0f, false, 0.0f, nullptr, {},
                      1.0f);
    EXPECT_FALSE(Flying(strike));
    // Destroyed in this frame: it is still there, but gone for the throw.
    world.Destroy(gone.Object());
    auto& star = Shot<ShurikenBulletBehavior>("Shuriken", {0.0f, 1.0f, 0.0f});
    star.Initialise(5.0f, 10.0f, ElementType::None, &gone, 5.0f, false);
    EXPECT_FALSE(Flying(star));
}

TEST_F(ProjectileTest, ALavaBallWithoutSpeedLandsAtOnce) {
    BaseEnemyBehavior& target = Zombie({0.0f, 0.0f, 8.0f});
    auto& ball = Shot<LavaBulletBehavior>("Lava Ball", {0.0f, 2.0f, 0.0f});
    ball.Initialise(15.0f, 0.0f, ElementType::None, &target, -1.0f, false, 0.0f, nullptr, {}, 2.0f);
    // Checked without running a frame: with speed 0 there is no flight to wait for, and the
    // landing happens inside Initialise. The 15 lost is one share of damage, not a hit plus a
    // blast.
    EXPECT_FALSE(Flying(ball));
    EXPECT_EQ(Lost(target), 15.0f);
}

TEST_F(ProjectileTest, AFastStarReachesItsTurnAndComesBackInsteadOfCirclingIt) {
    BaseEnemyBehavior& aim = Zombie({30.0f, 0.0f, 0.0f});
    auto& star = Shot<ShurikenBulletBehavior>("Shuriken", {0.0f, 1.0f, 0.0f});
    // 1.6 units a step toward a turn 5.8 away: unclamped it would hop around the turn for good.
    star.Initialise(1.0f, 80.0f, ElementType::None, &aim, 5.0f, false);
    // Three steps reach 4.8 and a full fourth would reach 6.4, past the turn, so the fourth has to
    // stop at 5.8. Out and back is about eight steps of 0.02 s, well inside the 0.5 s wait.
    star.targetPos = {0.0f, 1.0f, 5.8f};
    Seconds(0.5);
    EXPECT_FALSE(Flying(star));
}

TEST_F(ProjectileTest, AStarThatHitAndCannotComeBackIsBackInItsPoolByItsDeadline) {
    BaseEnemyBehavior& enemy = Zombie({0.0f, 0.0f, 0.0f});
    auto& star = Shot<ShurikenBulletBehavior>("Shuriken", {0.0f, 1.0f, 0.0f});
    // Speed 0 on top of the enemy: the star hits straight away but can never travel to its turn or
    // home, so only a deadline can end it.
    star.Initialise(1.0f, 0.0f, ElementType::None, &enemy, 5.0f, false);
    star.targetPos = {0.0f, 1.0f, 9.0f};
    Seconds(1);
    EXPECT_GT(Lost(enemy), 0.0f) << "the hit stopped its 5 s lifetime";
    // Together with the first second this stops 0.2 s short of the deadline; the next 0.4 s ends
    // 0.2 s past it.
    Seconds(ShurikenBulletBehavior::SAFETY_SECONDS - 1.2);
    EXPECT_TRUE(Flying(star));
    Seconds(0.4);
    EXPECT_FALSE(Flying(star));
}

}  // namespace
