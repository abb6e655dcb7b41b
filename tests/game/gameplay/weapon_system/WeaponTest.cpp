/*
 * Checks when heroes' weapons fire and how a volley is laid out, using whole heroes and not single
 * shots. A test may first swap in a changed upgrade table, then builds the scene, creates heroes
 * and enemies and steps the loop until shots appear. Timing tests read the hero's shot count,
 * layout tests look at the live projectile copies. Table changes come before BuildIdle and the
 * heroes, so that weapons are set up from the changed numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/LayerTable.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/characters/CombatFixture.h"
#include "game/gameplay/extra_components/upgrades/LavaLauncherUpgrade.h"
#include "game/gameplay/extra_components/upgrades/MinigunUpgrade.h"
#include "game/gameplay/extra_components/upgrades/ShotgunUpgrade.h"
#include "game/gameplay/extra_components/upgrades/TeslaGunUpgrade.h"
#include "game/gameplay/weapon_system/bullet/ShurikenBulletBehavior.h"
#include "game/gameplay/weapon_system/gun/CrowbowBehavior.h"
#include "game/gameplay/weapon_system/gun/ShurikenBehavior.h"

namespace {

using namespace CombatTesting;

// Degrees from the hero's heading to `direction`, in the horizontal plane (signed, left < 0).
float Yaw(const CharacterBehaviour& hero, glm::vec3 direction) {
    // atan2(x, z) is 0 along +z and grows toward +x: with the hero facing +z, direction (1, 0, 1)
    // gives 45. The difference is not wrapped at 180, so use it for directions near the heading.
    const glm::vec3 f = hero.GetTransform().Forward();
    return glm::degrees(std::atan2(direction.x, direction.z) - std::atan2(f.x, f.z));
}

class WeaponTest : public CombatFixture {
  protected:
    // Stage 0 of the shipped table of `type`, changed by `change`, in place of the shipped one.
    template <class Table, class Change>
    void Stage0(WeaponType type, Change&& change) {
        // Works on a copy, so the shipped table keeps its numbers for other tests.
        auto table = CopyOfTable<Table>(type);
        change(table->upgrades[0]);
        Replace(table);
    }
    // Runs frames until copies of `projectile` are in flight; their number then is one volley.
    std::vector<Engine::SceneObject*> FirstVolley(const char* projectile) {
        // Gives up after 600 frames, 10 s at 60 a second. Returning on the first frame with live
        // copies is what limits the result to one volley; another frame could move them or add
        // more.
        for (int i = 0; i < 600; ++i) {
            loop.RunFrame();
            auto live = Live(projectile);
            if (!live.empty()) {
                return live;
            }
        }
        ADD_FAILURE() << "no " << projectile << " fired";
        return {};
    }
    // Keeps the hero looking straight down the lane while `seconds` pass.
    void HoldHeading(CharacterBehaviour& hero, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            // Both are reset before each frame, as the hero may turn during one. The look target
            // is kept 10 units ahead, and the identity quaternion (w comes first) faces +z.
            const glm::vec3 p = hero.GetTransform().Position();
            hero.PlayerTarget()->GetTransform().SetPosition(p + glm::vec3(0.0f, 0.0f, 10.0f));
            hero.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            loop.RunFrame();
        }
    }
};

TEST_F(WeaponTest, AWeaponFiresOnTheFirstTickAfterItsCooldown) {
    Stage0<Korvex::MinigunUpgrade>(WeaponType::Crossbow, [](auto& s) { s.fireRate = 4.0f; });
    BuildIdle();
    CharacterBehaviour& hero = MainHero();
    Zombie({0.0f, 0.0f, 9.0f});
    std::vector<float> times;
    // The time is noted on the frame where the count rises, so a shot is placed to within one
    // frame.
    for (int frame = 0, seen = 0; frame < 60 * 3; ++frame) {
        loop.RunFrame();
        if (Shots(hero) > seen) {
            seen = Shots(hero);
            times.push_back(Engine::Clock::Time());
        }
    }
    // Three seconds at 0.3 s a shot has room for about ten; eight leaves time for the first shot
    // to get going.
    ASSERT_GE(times.size(), 8u);
    for (size_t i = 1; i < times.size(); ++i) {
        // A 0.25 s cooldown on a 0.1 s firing step: every third step.
        EXPECT_NEAR(times[i] - times[i - 1], 0.3f, 0.5f / 60.0f) << "shot " << i;
    }
}

TEST_F(WeaponTest, NoShotThroughAnObstacleAndTheCooldownDoesNotRestart) {
    BuildIdle();
    CharacterBehaviour& hero = MainHero();
    Engine::SceneObject& wall = world.CreateObject("Crate");
    wall.SetLayer(Engine::LayerTable::NameToLayer("Obstacle"));
    wall.GetTransform().SetPosition({0.0f, 0.5f, 4.0f});
    wall.AddComponent<Engine::BoxCollider>(glm::vec3(4.0f, 3.0f, 0.5f));
    Zombie({0.0f, 0.0f, 9.0f});
    Seconds(2);
    EXPECT_EQ(Shots(hero), 0);
    EXPECT_TRUE(Live("Crossbow Bolt").empty());
    world.Destroy(wall);
    // The next firing step shoots: the refused ones started no wait.
    Seconds(0.12);
    EXPECT_EQ(Shots(hero), 1);
}

struct AngleCase {
    float degrees;
    bool fires;
};

// Named from the fields: gtest would otherwise print the raw bytes, padding included.
void PrintTo(const AngleCase& c, std::ostream* os) {
    *os << c.degrees << " degrees " << (c.fires ? "fires" : "holds");
}

class FiringAngle : public WeaponTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(FiringAngle, NoShotAtATargetFortyDegreesOrMoreOffTheWeaponsHeading) {
    BuildIdle();
    CharacterBehaviour& hero = MainHero();
    const float r = glm::radians(GetParam().degrees);
    // Multiplying by (1, 0, 1) drops the hero's height, so the zombie stands on the ground. For 30
    // degrees the offset is (4, 0, 6.93), matching the sign rule of Yaw.
    Zombie(hero.GetTransform().Position() * glm::vec3(1, 0, 1) +
           8.0f * glm::vec3(std::sin(r), 0.0f, std::cos(r)));
    HoldHeading(hero, 1.5);
    EXPECT_EQ(Shots(hero) > 0, GetParam().fires);
}

// The cases lie 10 degrees either side of the limit of 40, to the right and to the left. The limit
// itself is not among them.
INSTANTIATE_TEST_SUITE_P(Angles, FiringAngle,
                         ::testing::Values(AngleCase{30.0f, true}, AngleCase{-30.0f, true},
                                           AngleCase{50.0f, false}, AngleCase{-50.0f, false}));

TEST_F(WeaponTest, WhilePausedNothingFires) {
    BuildIdle();
    CharacterBehaviour& hero = MainHero();
    Zombie({0.0f, 0.0f, 9.0f});
    // The hero and an enemy within reach are both there already, so the pause is what holds fire;
    // the shots after Resume confirm it.
    Pause();
    Seconds(2);
    EXPECT_EQ(Shots(hero), 0);
    Resume();
    Seconds(0.5);
    EXPECT_GT(Shots(hero), 0);
}

TEST_F(WeaponTest, ACrossbowVolleyIsItsSizeTimesItsStreams) {
    Stage0<Korvex::MinigunUpgrade>(WeaponType::Crossbow, [](auto& s) {
        s.bulletsPerShot = {2, 2};
        s.spread = 0.0f;
    });
    BuildIdle();
    CharacterBehaviour& hero = MainHero();
    // The angles belong to the weapon, which exists only once the hero does. They are set before
    // the enemy appears, so the first volley already uses them.
    static_cast<Korvex::Combat::CrowbowBehavior*>(hero.GunBehaviour())->bulletStreamAngles = {
        -10.0f, 0.0f, 10.0f};
    Zombie({0.0f, 0.0f, 10.0f});
    const auto volley = FirstVolley("Crossbow Bolt");
    // Two bullets on each of three streams.
    ASSERT_EQ(volley.size(), 6u);
    std::vector<int> yaws;
    for (auto* bolt : volley) {
        yaws.push_back(static_cast<int>(std::lround(Yaw(hero, bolt->GetTransform().Forward()))));
    }
    // Sorted so that the order in which the bolts are listed does not matter. With a spread of 0,
    // each stream angle must turn up exactly twice.
    std::sort(yaws.begin(), yaws.end());
    EXPECT_EQ(yaws, (std::vector<int>{-10, -10, 0, 0, 10, 10}));
}

TEST_F(WeaponTest, ABowVolleyFansOutWithinTheSpreadFromAStraightFirstArrow) {
    Stage0<Korvex::ShotgunUpgrade>(WeaponType::Bow, [](auto& s) {
        s.bulletsPerShot = {5, 5};
        s.spread = 20.0f;
    });
    BuildIdle();
    MainHero();
    CharacterBehaviour& archer = Summon(HeroeType::Archer);
    Zombie({-2.0f, 0.0f, 10.0f});
    const auto volley = FirstVolley("Arrow");
    ASSERT_EQ(volley.size(), 5u);
    int straight = 0;
    for (auto* arrow : volley) {
        const float yaw = Yaw(archer, arrow->GetTransform().Forward());
        // A spread of 20 is the full width of the fan, so an arrow may be at most 10 degrees to
        // either side; the small margin covers rounding.
        EXPECT_LE(std::abs(yaw), 10.0f + 1e-3f);
        straight += std::abs(yaw) < 1e-3f ? 1 : 0;
    }
    EXPECT_GE(straight, 1);
}

TEST_F(WeaponTest, AShurikenVolleyWithOneEnemyAllGoesAtItAndTheNextWaitsForEveryStar) {
    Stage0<Korvex::TeslaGunUpgrade>(WeaponType::Shuriken, [](auto& s) {
        s.bulletsPerShot = {3, 3};
    });
    BuildIdle();
    MainHero();
    CharacterBehaviour& ninja = Summon(HeroeType::Ninja);
    BaseEnemyBehavior& enemy = Zombie({-2.0f, 0.0f, 8.0f});
    auto stars = FirstVolley("Shuriken");
    ASSERT_EQ(stars.size(), 3u);
    for (auto* star : stars) {
        const auto* behaviour = star->GetComponent<Korvex::Combat::ShurikenBulletBehavior>();
        // Compared in the ground plane, because the star flies above the enemy's feet. Each star
        // may aim up to 0.5 from the enemy's position.
        EXPECT_LE(glm::distance(glm::vec2(behaviour->targetPos.x, behaviour->targetPos.z),
                                glm::vec2(enemy.GetTransform().Position().x,
                                          enemy.GetTransform().Position().z)),
                  0.5f + 1e-4f);
    }
    const auto* weapon = static_cast<Korvex::Combat::ShurikenBehavior*>(ninja.GunBehaviour());
    // Counts volleys and not stars: three stars leave together, and the next volley raises the
    // count by one.
    const int volleys = Shots(ninja);
    while (!Live("Shuriken").empty()) {
        EXPECT_EQ(Shots(ninja), volleys) << "no volley while a star is out";
        loop.RunFrame();
    }
    // Covers one 0.1 s firing step after the last star is back.
    Seconds(0.15);
    EXPECT_EQ(Shots(ninja), volleys + 1);
    // Three and not six: the weapon's list holds the new volley only, without the stars of the one
    // before.
    EXPECT_EQ(weapon->ShurikenObj().size(), 3u);
}

struct AreaCase {
    HeroeType hero;
    WeaponType weapon;
    const char* projectile;
};

// Without this gtest would print the raw bytes, which include the address held in projectile and
// so can change from run to run.
void PrintTo(const AreaCase& c, std::ostream* os) {
    *os << c.projectile;
}

class AreaVolley : public WeaponTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(AreaVolley, TheWholeVolleyGoesAtTheTarget) {
    const AreaCase& c = GetParam();
    // One table type serves all three staffs; the weapon type picks which staff's table is copied
    // and replaced.
    Stage0<Korvex::LavaLauncherUpgrade>(c.weapon, [](auto& s) { s.bulletsPerShot = {3, 3}; });
    BuildIdle();
    MainHero();
    Summon(c.hero);
    BaseEnemyBehavior& enemy = Zombie({-2.0f, 0.0f, 9.0f});
    const auto volley = FirstVolley(c.projectile);
    EXPECT_EQ(volley.size(), 3u);
    for (auto* shot : volley) {
        // Asking for PlayerBulletBehavior works for each projectile of the three staffs, so the
        // test needs no case of its own for any of them.
        const auto* bullet = shot->GetComponent<Korvex::Combat::PlayerBulletBehavior>();
        EXPECT_EQ(bullet->currentTarget.Get(), &enemy);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Staffs, AreaVolley,
    ::testing::Values(AreaCase{HeroeType::Mage, WeaponType::Staff_Fire, "Lava Ball"},
                      AreaCase{HeroeType::IceMage, WeaponType::Staff_Ice, "Ice Ball"},
                      AreaCase{HeroeType::LightningMaster, WeaponType::Staff_Lightning,
                               "Lightning Bolt"}));

TEST_F(WeaponTest, AStageTableOfTheWrongKindLeavesTheWeaponUnarmed) {
    auto wrong = std::make_shared<Korvex::ShotgunUpgrade>();
    wrong->upgradeType = WeaponType::Crossbow;
    // The stages are good crossbow stages and the weapon type matches, so the class of the table
    // is the only thing wrong with it.
    wrong->upgrades = CopyOfTable<Korvex::MinigunUpgrade>(WeaponType::Crossbow)->upgrades;
    Replace(wrong);
    BuildIdle();
    // Starts before the hero is created, so a warning given while the weapon is being set up is
    // caught too. The count of one also shows that two seconds of firing steps do not repeat it.
    Engine::LogCapture log;
    CharacterBehaviour& hero = MainHero();
    ASSERT_NE(hero.GunBehaviour(), nullptr);
    EXPECT_FALSE(hero.GunBehaviour()->IsArmed());
    Zombie({0.0f, 0.0f, 9.0f});
    Seconds(2);
    EXPECT_EQ(Shots(hero), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "is unarmed"), 1u);
}

TEST_F(WeaponTest, AMuzzleAtItsTargetFiresStraightAheadInsteadOfAlongNoDirection) {
    BuildIdle();
    CharacterBehaviour& hero = MainHero();
    Seconds(0.5);  // the model has popped in to its size
    const glm::vec3 muzzle = hero.GunBehaviour()->shootPoint->GetTransform().Position();
    // Exactly at the muzzle, so the direction to this target is the zero vector. Normalising that
    // gives NaN, which the isfinite checks would catch in the bolt's heading.
    Zombie(muzzle);
    Zombie({0.0f, 0.0f, 9.0f});
    const auto volley = FirstVolley("Crossbow Bolt");
    ASSERT_FALSE(volley.empty());
    for (auto* bolt : volley) {
        const glm::vec3 f = bolt->GetTransform().Forward();
        EXPECT_TRUE(std::isfinite(f.x) && std::isfinite(f.y) && std::isfinite(f.z));
        EXPECT_NEAR(Yaw(hero, f), 0.0f, 3.0f);
    }
}

}  // namespace
