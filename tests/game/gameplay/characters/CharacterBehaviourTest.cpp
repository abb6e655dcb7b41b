/*
 * Puts heroes into a combat scene and checks how they aim, upgrade, arm themselves and go away on
 * a reload. Each test builds an idle scene, takes the main hero, steps frames or seconds, and
 * reads the result from the hero, its gun and its enemy detector. The shipped stage tables supply
 * the expected numbers, so a change of balance does not break the tests. The test of the unarmed
 * hero removes its table before the scene is built.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "game/gameplay/characters/CombatFixture.h"
#include "game/gameplay/extra_components/upgrades/UpgradesController.h"

namespace {

using namespace CombatTesting;

class CharacterBehaviourTest : public CombatFixture {
  protected:
    // Angle in degrees between where the hero faces and the point, measured on the ground plane: 0
    // is straight at it, 180 directly away. Facing along z with the point at an offset of (6, 0,
    // 6) gives 45. The point must not be straight above or below the hero, since a zero vector has
    // no direction.
    static float HeadingTo(const CharacterBehaviour& hero, glm::vec3 point) {
        const glm::vec3 forward = hero.GetTransform().Forward();
        const glm::vec3 to = point - hero.GetTransform().Position();
        const float cosine = glm::dot(glm::normalize(glm::vec2(forward.x, forward.z)),
                                      glm::normalize(glm::vec2(to.x, to.z)));
        // Rounding can push the dot product of two unit vectors just past 1, where acos returns
        // NaN.
        return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
    }
};

TEST_F(CharacterBehaviourTest, AHeroGlidesItsAimOntoTheNearestEnemyAndShootsIt) {
    BuildIdle();
    CharacterBehaviour& hero = MainHero();
    EXPECT_EQ(hero.GetEnemyDetector()->DetectorRadius(),
              ShippedTable(WeaponType::Crossbow)->GetCurrentStage(0)->rangeRadius)
        << "the range is the weapon's stage-0 radius";
    BaseEnemyBehavior& enemy = Zombie({6.0f, 0.0f, 6.0f}, 40.0f);
    // Enough for the detector to pick the enemy, but too short for the turn to finish, which the
    // heading below relies on.
    Frames(2);
    ASSERT_EQ(hero.ClosestEnemyBehaviour(), &enemy);
    const float early = HeadingTo(hero, enemy.GetTransform().Position());
    EXPECT_GT(early, 20.0f) << "a glide, not a snap";
    Seconds(3);
    EXPECT_LT(HeadingTo(hero, enemy.GetTransform().Position()), 10.0f);
    EXPECT_GT(Shots(hero), 0);
    EXPECT_GT(Lost(enemy), 0.0f);
    // It turns about the vertical axis only.
    EXPECT_NEAR(hero.GetTransform().Forward().y, 0.0f, 1e-5f);
}

TEST_F(CharacterBehaviourTest, UpgradesChangeTheWeaponsNumbersButNeverTheRange) {
    BuildIdle();
    CharacterBehaviour& hero = MainHero();
    // Read before the upgrades, as the value that must still hold after them.
    const float range = hero.GetEnemyDetector()->DetectorRadius();
    const auto table = ShippedTable(WeaponType::Crossbow);
    for (int i = 0; i < 8; ++i) {
        hero.UpgradeWeapon();
    }
    EXPECT_EQ(hero.GetEnemyDetector()->DetectorRadius(), range);
    // Past the last stage the weapon keeps the last stage's numbers.
    const auto* last = table->GetCurrentStage(static_cast<int>(table->upgrades.size()) - 1);
    // The delay is the inverse of the fire rate: a rate of 2 shots a second would give 0.5 s
    // between shots.
    EXPECT_FLOAT_EQ(hero.GunBehaviour()->AttackDelay(), 1.0f / last->fireRate);
    // The level goes on counting all eight upgrades even though the numbers stop at the last
    // stage.
    EXPECT_EQ(hero.GunBehaviour()->UpgradeLevel(), 8);
}

TEST_F(CharacterBehaviourTest, AHeroWithoutAStageTableStandsUnarmedAndGetsItsAttackOnceArmed) {
    // Has to happen before BuildIdle, so that the scene is built with no crossbow table to arm the
    // hero from.
    std::erase_if(upgrades->upgrades,
                  [](const auto& table) { return table->upgradeType == WeaponType::Crossbow; });
    BuildIdle();
    // Capturing starts after the build, so only warnings logged from here on are counted.
    Engine::LogCapture log;
    CharacterBehaviour& hero = MainHero();
    EXPECT_EQ(hero.GunBehaviour(), nullptr);
    EXPECT_EQ(hero.GetEnemyDetector()->DetectorRadius(), Lanehold::HeroTemplates::kDefaultRange)
        << "the template's radius";
    // There is no gun to receive either call. Both must be harmless, and the damage of 33 has to
    // be remembered for later.
    hero.UpgradeWeapon();
    hero.SetDamage(33);
    Zombie({0.0f, 0.0f, 5.0f});
    Seconds(1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "stands unarmed"), 1u) << "said once";
    // The table comes: the weapon gets the attack given while the hero stood unarmed.
    upgrades->upgrades.push_back(ShippedTable(WeaponType::Crossbow));
    // The order matters: the table is added, the controller initialised again, and only then the
    // weapon set up, so that the setup can find its stages.
    game->upgradesController->Initialise();
    hero.SetupWeapon(WeaponType::Crossbow, ElementType::None);
    ASSERT_NE(hero.GunBehaviour(), nullptr);
    EXPECT_EQ(hero.GunBehaviour()->BaseDamage(), 33);
}

TEST_F(CharacterBehaviourTest, AReloadTakesEveryHeroWithItsAimPointAndItsShotsInFlight) {
    BuildIdle();
    CharacterBehaviour& first = MainHero();
    Summon(HeroeType::Archer);
    Zombie({0.0f, 0.0f, 11.0f});
    // Steps until a bolt and an arrow are in flight in the same frame, giving up after 600 frames.
    for (int i = 0; i < 600 && (Live("Crossbow Bolt").empty() || Live("Arrow").empty()); ++i) {
        loop.RunFrame();
    }
    ASSERT_FALSE(Live("Crossbow Bolt").empty());
    // The archer was summoned last, so it is both the last hero initialised and the last in the
    // player's list.
    EXPECT_EQ(CharacterBehaviour::LastInitialised(), player->Characters().back().Get());
    // One aim point for each of the two heroes.
    EXPECT_EQ(Count(CharacterBehaviour::TARGET_NAME), 2u);
    player->Reload();
    Frames(1);
    EXPECT_EQ(Count("Crossbow Bolt(Clone)"), 0u) << "the pool went with its hero";
    EXPECT_EQ(Count("Arrow(Clone)"), 0u);
    EXPECT_EQ(Count(CharacterBehaviour::TARGET_NAME), 1u) << "the new main hero's only";
    ASSERT_EQ(player->Characters().size(), 1u);
    EXPECT_NE(player->Characters().front().Get(), &first);
    // The last hero goes too: nothing points at it any more.
    world.Destroy(player->Characters().front()->Object());
    Frames(1);
    // Both class-wide accessors return null once no hero is left, so callers have to expect that.
    EXPECT_EQ(CharacterBehaviour::LastInitialised(), nullptr);
    EXPECT_EQ(CharacterBehaviour::Transform(), nullptr);
}

}  // namespace
