/*
 * Spawns enemies in a test level and checks how they scale, walk, attack, take damage, die and
 * come back from their pool, along with their health bars, templates and records. A typical test
 * calls BuildIdle, fills in a record, passes it to Spawn, steps time with Seconds or
 * loop.RunFrame, and then reads what the fixture collected: `hits` for damage to the base and
 * recordedTexts for damage numbers. The scene has to be built before the first spawn, and a record
 * is filled in before it is spawned. The template fallback and the database lookup are tested
 * without the fixture.
 */
#include "game/gameplay/enemy/BaseEnemyBehavior.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/LayerTable.h"
#include "engine/core/Log.h"
#include "engine/media/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/gameplay/enemy/EnemiesDatabase.h"
#include "game/gameplay/enemy/NormalEnemyBehavior.h"
#include "game/gameplay/enemy/RangedEnemyBehavior.h"
#include "game/gameplay/extra_components/tween/TweenExtensions.h"
#include "game/gameplay/level_system/LevelFixture.h"
#include "game/scene/EnemyTemplates.h"

namespace LevelTesting {
namespace {

using Korvex::Combat::RangedEnemyBehavior;

class EnemyTest : public LevelFixture {
  protected:
    // A scene with no level running; enemies are spawned by hand at chapter `index`.
    void BuildIdle(int index = 0) {
        Build({Chapter({Record(EnemyType::NormalZombie)}, 1, {Record(EnemyType::Boss_Chapter_1)})});
        // The index counts from 0 and an enemy's level is index + 1, so the default gives level 1,
        // at which stats are not scaled.
        ActiveRoom::SetLevelData(LevelData{}, index);
    }
    // Spawned on the middle of the spawn line (z = 15); the base's point is at z = 0.
    static BaseEnemyBehavior& Spawn(const std::shared_ptr<EnemyData>& record) {
        BaseEnemyBehavior* enemy = ActiveRoom::SpawnEnemy(record, record->enemyType, true, 0.0f);
        // An EXPECT, because ASSERT returns without a value and so works only in functions that
        // return void.
        EXPECT_NE(enemy, nullptr);
        return *enemy;
    }
    static float Z(const BaseEnemyBehavior& enemy) { return enemy.GetTransform().Position().z; }
    // Counts attack triggers on the animator, not damage done, so a shot counts when it is fired
    // and not when it lands.
    static int Attacks(const BaseEnemyBehavior& enemy) {
        return enemy.animatorRef->TriggerCount(BaseEnemyBehavior::ANIMATOR_TRIGGER_ATTACK);
    }
    // The base's collider, for enemy projectiles to meet.
    void GiveTheBaseACollider() {
        target->SetLayer(Engine::LayerTable::NameToLayer("Player"));
        target->AddComponent<Engine::BoxCollider>(glm::vec3(6.0f, 4.0f, 1.0f));
    }
};

// The first three numbers go into the record, `level` sets the chapter, and the last three are
// what the spawned enemy must show.
struct ScaleCase {
    float hp;
    int gold;
    int damage;
    int level;
    float maxHealth;
    int scaledGold;
    int scaledDamage;
};

TEST_F(EnemyTest, StatsScaleWithTheLevelAndRoundHalvesToEven) {
    BuildIdle();
    // Health and damage take the 50 %, gold the 25 %. At level 3, two levels above 1, 100 health
    // becomes 200, 10 gold becomes 15 and 7 damage becomes 14. At level 2, rounding halves up
    // would give 3 gold and 11 damage where 2 and 10 are wanted. The last health is written
    // 2147483648 because a float cannot hold INT_MAX and the nearest one is 2^31.
    const ScaleCase cases[] = {
        {100, 10, 7, 3, 200, 15, 14},  // +50 % and +25 % per level above 1
        {100, 2, 7, 2, 150, 2, 10},    // 2.5 gold and 10.5 damage both round to even
        {100.9f, 4, 3, 1, 100, 4, 3},  // hit points are truncated before scaling
        // Numbers past what an int holds stop at its largest value instead of wrapping.
        {3e9f, INT_MAX, INT_MAX, 3, 2147483648.0f, INT_MAX, INT_MAX},
    };
    for (const ScaleCase& c : cases) {
        auto record = Record(EnemyType::NormalZombie, c.hp, c.gold);
        // Both values are the same, so the expected damage does not depend on how one is chosen
        // from the two.
        record->stats.damage = {c.damage, c.damage};
        // Set before the spawn, so the enemy starts at this case's level; level 3 is chapter index
        // 2.
        ActiveRoom::SetLevelData(LevelData{}, c.level - 1);
        BaseEnemyBehavior& enemy = Spawn(record);
        EXPECT_EQ(enemy.LevelEnemy(), c.level);
        EXPECT_EQ(enemy.MaxHealth(), c.maxHealth) << "level " << c.level;
        EXPECT_EQ(enemy.CurrentHealth(), c.maxHealth);
        EXPECT_EQ(enemy.Gold(), c.scaledGold) << "level " << c.level;
        EXPECT_EQ(enemy.GetCurrentDamage(), c.scaledDamage) << "level " << c.level;
    }
}

TEST_F(EnemyTest, AnEnemyStopsAtItsAttackRangeAndAttacksEveryCooldownWithoutWalkingAgain) {
    BuildIdle();
    auto record = Record(EnemyType::NormalZombie);
    record->stats.attackRange = 2.0f;
    record->stats.moveSpeed = 5.0f;
    record->stats.attackCooldown = 1.0f;
    BaseEnemyBehavior& enemy = Spawn(record);
    std::vector<float> hitTimes;
    int seen = 0;
    // Ten seconds at 60 frames a second. The walk from z = 15 to z = 2 at 5 units a second takes
    // 2.6 s, so the base's move after 5 s finds the enemy already attacking, and over 7 s remain
    // for the six attacks asked for below.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        loop.RunFrame();
        // A longer list means the base was hit in this frame, so the clock now gives the time of
        // the hit.
        if (static_cast<int>(hits.size()) > seen) {
            seen = static_cast<int>(hits.size());
            hitTimes.push_back(Engine::Clock::Time());
        }
        if (frame == 60 * 5) {
            // The base's point moves off: an attacking enemy does not follow it.
            target->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        }
    }
    EXPECT_TRUE(enemy.IsAttacking());
    EXPECT_LE(Z(enemy), 2.0f);
    // A step of 0.02 s covers 0.1 units at speed 5, so the enemy may overshoot its range by less
    // than one step and stops between 1.9 and 2.0. The last term allows for float rounding.
    EXPECT_GT(Z(enemy), 2.0f - 5.0f * 0.02f - 1e-4f);
    ASSERT_GE(hitTimes.size(), 6u);
    for (size_t i = 1; i < hitTimes.size(); ++i) {
        // An attack falls on a frame, so the gap may be off by up to two frames of 1/60 s.
        EXPECT_NEAR(hitTimes[i] - hitTimes[i - 1], 1.0f, 1.0f / 30.0f) << "attack " << i;
    }
    for (float damage : hits) {
        EXPECT_EQ(damage, 5.0f);
    }
    // For this melee enemy one attack trigger means one hit, with none lost and none doubled.
    EXPECT_EQ(Attacks(enemy), static_cast<int>(hits.size()));
}

TEST_F(EnemyTest, WithoutATargetAnEnemyStandsStillAndNeverAttacks) {
    BuildIdle();
    // Taken away before the spawn, so the enemy has no target from its first frame on.
    player->target = nullptr;
    BaseEnemyBehavior& enemy = Spawn(Record(EnemyType::NormalZombie));
    Seconds(3);
    // Compared exactly, since an enemy that does not walk must not have moved at all.
    EXPECT_EQ(Z(enemy), 15.0f);
    EXPECT_TRUE(hits.empty());
}

TEST_F(EnemyTest, WhilePausedEnemiesFreezeAndTheirProjectilesFlyOnAndHit) {
    BuildIdle();
    GiveTheBaseACollider();
    auto spitter = Record(EnemyType::PoisonousZombie);
    // Twice the 15 units to the base, so the enemy can attack from the spawn line without walking.
    spitter->stats.attackRange = 30.0f;
    BaseEnemyBehavior& ranged = Spawn(spitter);
    auto walkerRecord = Record(EnemyType::NormalZombie);
    BaseEnemyBehavior& walker = Spawn(walkerRecord);
    // Steps just as far as the first attack, so one shot is in the air when the pause begins.
    while (Attacks(ranged) == 0) {
        loop.RunFrame();
    }
    Pause();
    const float walkerZ = Z(walker);
    const float rangedZ = Z(ranged);
    // The flight takes 15 / 10 = 1.5 s, so 4 s leave time to spare for the hit.
    Seconds(4);
    EXPECT_EQ(Z(walker), walkerZ);
    EXPECT_EQ(Z(ranged), rangedZ);
    EXPECT_EQ(Attacks(ranged), 1) << "no attack while paused";
    // The shot fired before the pause crossed the 15 units to the base at 10 units a second.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], 5.0f);
    Resume();
    Seconds(0.5);
    EXPECT_LT(Z(walker), walkerZ);
}

TEST_F(EnemyTest, ABoomingEnemyHitsTheBaseOnceAndDiesWithItsRewards) {
    auto bomber = Record(EnemyType::BoomingZombie, 30, 3);
    bomber->stats.attackCooldown = 0.5f;
    bomber->stats.moveSpeed = 5.0f;
    Build({Chapter({bomber}, 1, {Record(EnemyType::Boss_Chapter_1)})});
    // 1.5 units from the spawn line at z = 15. At 5 units a second the enemy needs at most 0.3 s
    // to get there, inside the 0.4 s waited below.
    target->GetTransform().SetPosition({0.0f, 0.0f, 13.5f});
    LevelController::StartGameplay();
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(Registered().size(), 1u);
    BaseEnemyBehavior& enemy = *Registered().front();
    Seconds(0.4);
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_EQ(ActiveRoom::EnemyKillCount(), 1);
    EXPECT_EQ(ActiveRoom::GoldCollect(), 3);
    EXPECT_EQ(experienceKills, 1);
    // The number shown is its own 30 hit points: the blast kills the enemy through damage like
    // that of other hits, so the death counts as a kill and pays out.
    ASSERT_EQ(recordedTexts.size(), 1u);
    EXPECT_EQ(recordedTexts[0].style, "Hit");
    EXPECT_EQ(recordedTexts[0].text, "30");
    // Twice its attack cooldown, so a dead enemy that went on attacking would show up here.
    Seconds(1);
    EXPECT_EQ(ActiveRoom::EnemyKillCount(), 1) << "it died once";
}

// `interval` is the first multiple of the cooldown that reaches the 1.5 s delay. With 0.5 s that
// is the third attack, at 1.5 s; with 1.0 s the attack at 1.0 s comes too early, so the shot waits
// for the one at 2.0 s.
struct ShotCase {
    float cooldown;
    float interval;
};

// Named from the fields: gtest would otherwise print the raw bytes.
void PrintTo(const ShotCase& c, std::ostream* os) {
    *os << "cooldown " << c.cooldown << " s, every " << c.interval << " s";
}

// Runs the same test once per ShotCase on the EnemyTest scene, with the case read through
// GetParam.
class RangedShots : public EnemyTest, public ::testing::WithParamInterface<ShotCase> {};

// A shot happens only on an attack at which attackDelay (1.5 s) has passed since the last one.
TEST_P(RangedShots, ComeAtMostEveryAttackDelay) {
    BuildIdle();
    auto spitter = Record(EnemyType::PoisonousZombie);
    spitter->stats.attackRange = 30.0f;
    spitter->stats.attackCooldown = GetParam().cooldown;
    BaseEnemyBehavior& ranged = Spawn(spitter);
    std::vector<float> shots;
    // Nine seconds leave room for four shots even at the longer interval of 2 s.
    for (int frame = 0; frame < 60 * 9; ++frame) {
        // Taken before the frame, so a higher count afterwards places the shot in this very frame.
        const int before = Attacks(ranged);
        loop.RunFrame();
        if (Attacks(ranged) > before) {
            shots.push_back(Engine::Clock::Time());
        }
    }
    ASSERT_GE(shots.size(), 4u);
    for (size_t i = 1; i < shots.size(); ++i) {
        EXPECT_NEAR(shots[i] - shots[i - 1], GetParam().interval, 1.0f / 30.0f) << "shot " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cooldowns, RangedShots,
                         ::testing::Values(ShotCase{0.5f, 1.5f}, ShotCase{1.0f, 2.0f}));

// A pooled ranged enemy comes back many times in a session; a fresh bullet pool per spawn
// would leave the old pool's copies in the scene for good.
TEST_F(EnemyTest, ARespawnedRangedEnemyKeepsItsBulletPool) {
    BuildIdle();
    auto spitter = Record(EnemyType::PoisonousZombie);
    spitter->stats.attackRange = 30.0f;
    auto* first = static_cast<RangedEnemyBehavior*>(&Spawn(spitter));
    // Holding a shared_ptr keeps the first pool alive, so a new pool could not sit at the same
    // address and pass for the old one.
    const std::shared_ptr<Korvex::Pool> pool = first->bulletPool;
    ASSERT_NE(pool, nullptr);
    // The first life gets the same two seconds as the later ones, so the bullets it brings into
    // the scene are already part of the count that follows.
    Seconds(2);
    const size_t objects = world.ObjectCount();
    for (int life = 0; life < 4; ++life) {
        // Sends the enemy back to its pool, from which the next spawn takes it again.
        ActiveRoom::ClearEnemies();
        auto* again = static_cast<RangedEnemyBehavior*>(&Spawn(spitter));
        ASSERT_EQ(again, first) << "the pool hands the same instance back";
        EXPECT_EQ(again->bulletPool, pool);
        Seconds(2);
    }
    EXPECT_EQ(world.ObjectCount(), objects);
}

TEST_F(EnemyTest, ATweenOnAPooledEnemyStopsAtItsReturn) {
    BuildIdle();
    auto walker = Record(EnemyType::NormalZombie);
    BaseEnemyBehavior* first = &Spawn(walker);
    // Runs for 2 s but is cut off after 0.5 s by the enemy's return. The 1.5 s left over would
    // fall in the next life, well inside the 3 s waited there.
    Korvex::DGTween::TweenExtensions::DOScale(first->GetTransform(), 5.0f, 2.0f);
    Seconds(0.5);
    ActiveRoom::ClearEnemies();
    BaseEnemyBehavior* again = &Spawn(walker);
    ASSERT_EQ(again, first) << "the pool hands the same instance back";
    // Read right after the spawn, so the test compares the new life with its own start and needs
    // no fixed scale.
    const glm::vec3 scale = again->GetTransform().LocalScale();
    Seconds(3);
    EXPECT_EQ(again->GetTransform().LocalScale(), scale)
        << "the last life's tween does not grow the new one";
}

// `style` and `text` are what the floating number must show for this damage and hit type.
struct HitCase {
    float damage;
    HitType type;
    const char* style;
    const char* text;
};

TEST_F(EnemyTest, DamageNumbersAreTruncatedAndStyledByTheHitType) {
    BuildIdle();
    BaseEnemyBehavior& enemy = Spawn(Record(EnemyType::NormalZombie, 1000));
    const HitCase cases[] = {{12.7f, HitType::HitWeakness, "HitWeakness", "12"},
                             {0.99f, HitType::HitResist, "HitResist", "0"},
                             {250.0f, HitType::Hit, "Hit", "250"}};
    for (const HitCase& c : cases) {
        // Leaves only the text of this case, so the count must be 1 and index 0 is the right one.
        recordedTexts.clear();
        enemy.TakeDamage(c.damage, glm::vec3(0.0f), glm::vec3(0.0f), c.type);
        ASSERT_EQ(recordedTexts.size(), 1u) << c.damage;
        EXPECT_EQ(recordedTexts[0].style, c.style);
        EXPECT_EQ(recordedTexts[0].text, c.text);
        EXPECT_EQ(recordedTexts[0].scale, 0.6f);
    }
    // Only the shown number is truncated: 12.7 reads "12" and 0.99 reads "0", yet health loses the
    // full amounts.
    EXPECT_FLOAT_EQ(enemy.CurrentHealth(), 1000.0f - 12.7f - 0.99f - 250.0f);
    // The number shown stops at the largest it can hold.
    recordedTexts.clear();
    // About 736 health is left, so the enemy is alive and the hit counts. 3e19 is beyond the
    // largest signed 64-bit number, about 9.2e18, and C++ leaves such a conversion undefined, so
    // the value has to be limited first.
    enemy.TakeDamage(3e19f, glm::vec3(0.0f), glm::vec3(0.0f), HitType::Hit);
    ASSERT_EQ(recordedTexts.size(), 1u);
    EXPECT_EQ(recordedTexts[0].text, "9223372036854775807");
}

TEST_F(EnemyTest, NoDamageAndDamageToTheDeadAreIgnored) {
    BuildIdle();
    BaseEnemyBehavior& enemy = Spawn(Record(EnemyType::NormalZombie, 50));
    enemy.TakeDamage(0.0f, glm::vec3(0.0f), glm::vec3(0.0f), HitType::Hit);
    // A negative amount must not heal.
    enemy.TakeDamage(-5.0f, glm::vec3(0.0f), glm::vec3(0.0f), HitType::Hit);
    EXPECT_EQ(enemy.CurrentHealth(), 50.0f);
    enemy.TakeDamage(80.0f, glm::vec3(0.0f), glm::vec3(0.0f), HitType::Hit);
    EXPECT_TRUE(enemy.IsDead());
    // 50 - 80 stops at 0 and does not go to -30.
    EXPECT_EQ(enemy.CurrentHealth(), 0.0f);
    enemy.TakeDamage(10.0f, glm::vec3(0.0f), glm::vec3(0.0f), HitType::Hit);
    // The one text belongs to the 80 damage: the zero and negative hits before it and the hit on
    // the dead enemy show nothing.
    EXPECT_EQ(recordedTexts.size(), 1u);
    EXPECT_EQ(ActiveRoom::EnemyKillCount(), 1);
}

TEST_F(EnemyTest, TheDeadAreGreyedLoseTheirShadowAndStopBeingTriggersUntilTheirNextLife) {
    BuildIdle();
    auto record = Record(EnemyType::NormalZombie, 50);
    BaseEnemyBehavior& enemy = Spawn(record);
    const glm::vec4 skin = enemy.OriginalColor();
    // If the living colour were this same grey, the colour checks below would pass without a
    // change.
    ASSERT_NE(skin, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    enemy.TakeDamage(80.0f, glm::vec3(0.0f), glm::vec3(0.0f), HitType::Hit);
    EXPECT_EQ(enemy.renderer->ResolvedColor(), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    for (const auto& accent : enemy.elementAccents) {
        EXPECT_EQ(accent->ResolvedColor(), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    }
    EXPECT_FALSE(enemy.shawdowObj->ActiveSelf());
    EXPECT_FALSE(enemy.Object().GetComponent<Engine::CapsuleCollider>()->IsTrigger());
    EXPECT_EQ(enemy.animatorRef->TriggerCount(BaseEnemyBehavior::ANIMATOR_TRIGGER_DEATH), 1);

    // By now the body has been switched off, which is what lets the next spawn use it again.
    Seconds(2.1);
    ASSERT_FALSE(enemy.Object().ActiveSelf());
    BaseEnemyBehavior& again = Spawn(record);
    // The same object must come back, or the checks below would look at an enemy that had never
    // died.
    ASSERT_EQ(&again, &enemy);
    EXPECT_FALSE(again.IsDead());
    EXPECT_EQ(again.renderer->ResolvedColor(), skin);
    EXPECT_TRUE(again.shawdowObj->ActiveSelf());
    EXPECT_TRUE(again.Object().GetComponent<Engine::CapsuleCollider>()->IsTrigger());
    EXPECT_EQ(again.CurrentHealth(), 50.0f);
}

TEST_F(EnemyTest, TheTemplatesCarryTheEnemyLayerAndTag) {
    BuildIdle();
    for (EnemyType type : {EnemyType::NormalZombie, EnemyType::BoomingZombie, EnemyType::MageZombie,
                           EnemyType::Boss_Chapter_2}) {
        BaseEnemyBehavior& enemy = Spawn(Record(type));
        EXPECT_EQ(enemy.Object().Layer(), Engine::LayerTable::NameToLayer("Enemy"));
        EXPECT_EQ(enemy.Object().Tag(), "Enemy");
        EXPECT_NE(enemy.Object().GetComponent<Engine::CapsuleCollider>(), nullptr);
        EXPECT_NE(enemy.healthbarBehaviour.Get(), nullptr);
        EXPECT_NE(enemy.shawdowObj.Get(), nullptr);
        EXPECT_NE(enemy._elementUi.Get(), nullptr);
    }
}

// Content without a look for a type still gives it a template: a plain walker, with an error.
TEST(EnemyTemplatesTest, ATypeWithoutALookIsBuiltAsAPlainWalkerWithAnError) {
    Engine::World world;
    // Opened before the template is built, since the error is logged during that call.
    Engine::LogCapture log;
    const Engine::ObjectTemplate mage = Lanehold::EnemyTemplates::Enemy(
        EnemyType::MageZombie, glm::vec3(0.0f), nullptr, Korvex::Combat::EnemyLooksDatabase{});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "[Enemy Templates] No look for enemy type MageZombie"));
    Engine::SceneObject& zombie = world.Instantiate(mage);
    EXPECT_EQ(zombie.Name(), "MageZombie(Clone)");
    // The fallback keeps the type's name but not its behaviour: a mage without a look walks up
    // like a normal zombie and does not shoot.
    EXPECT_NE(zombie.GetComponent<Korvex::Combat::NormalEnemyBehavior>(), nullptr);
    EXPECT_EQ(zombie.GetComponent<RangedEnemyBehavior>(), nullptr);
    world.Quit();
}

TEST_F(EnemyTest, TheHealthBarFadesInOnTheFirstDamageAndOutOnDeath) {
    BuildIdle();
    BaseEnemyBehavior& enemy = Spawn(Record(EnemyType::NormalZombie, 100));
    Korvex::Combat::HealthbarBehaviour& bar = *enemy.healthbarBehaviour;
    Engine::Ui::CanvasGroup& group = *bar.healthBarCanvasGroup;
    // A second without damage shows that the bar does not fade in by itself.
    Seconds(1);
    EXPECT_EQ(group.Alpha(), 0.0f) << "hidden at full health";
    EXPECT_EQ(bar.healthFillImage->FillAmount(), 1.0f);
    EXPECT_EQ(bar.healthText->Text(), "1") << "the level badge";

    enemy.TakeDamage(25.0f, glm::vec3(0.0f), glm::vec3(0.0f), HitType::Hit);
    EXPECT_EQ(bar.healthFillImage->FillAmount(), 0.75f) << "the fill follows at once";
    EXPECT_EQ(bar.maskFillImage->FillAmount(), 1.0f) << "the mask trails it";
    // Checked twice: partway through the fade at 0.25 s, and at 0.55 s, when both the fade and the
    // trailing mask must be done.
    Seconds(0.25);
    EXPECT_GT(group.Alpha(), 0.0f);
    EXPECT_LT(group.Alpha(), 1.0f);
    Seconds(0.3);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(bar.maskFillImage->FillAmount(), 0.75f);

    // More than the 75 health left, so this hit kills.
    enemy.TakeDamage(100.0f, glm::vec3(0.0f), glm::vec3(0.0f), HitType::Hit);
    EXPECT_TRUE(bar.isDisabled);
    // The object has to stay active while it fades, or the bar would vanish at once; it is
    // switched off only when the fade has ended, here by 0.35 s.
    Seconds(0.15);
    EXPECT_GT(group.Alpha(), 0.0f);
    EXPECT_LT(group.Alpha(), 1.0f);
    EXPECT_TRUE(bar.healthBarTransform->ActiveSelf());
    Seconds(0.2);
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(bar.healthBarTransform->ActiveSelf());
}

TEST_F(EnemyTest, EliteHealthBarsWearTheSpecialColours) {
    BuildIdle();
    auto& regular = *Spawn(Record(EnemyType::NormalZombie)).healthbarBehaviour;
    auto& elite = *Spawn(Record(EnemyType::TankingZombie)).healthbarBehaviour;
    // Compared with the bar's own colour fields, so a new choice of colours does not break the
    // test.
    EXPECT_EQ(regular.healthFillImage->Color(), regular.standartHealthbarColor);
    EXPECT_EQ(regular.shieldImage->Color(), regular.standartShieldColor);
    EXPECT_EQ(elite.healthFillImage->Color(), elite.specialHealthbarColor);
    EXPECT_EQ(elite.shieldImage->Color(), elite.specialShieldColor);
}

TEST(EnemiesDatabase, AMissingTypeOrElementIsReportedAndTheFirstRecordServes) {
    Korvex::Combat::EnemiesDatabase database;
    // The order matters: entry 0 is what a failed lookup returns.
    database.enemies = {Record(EnemyType::NormalZombie),
                        Record(EnemyType::MageZombie, 70, 5, ElementType::Fire)};
    EXPECT_EQ(database.GetEnemyData(EnemyType::MageZombie), database.enemies[1]);
    EXPECT_EQ(database.GetEnemyData(EnemyType::MageZombie, ElementType::Fire), database.enemies[1]);
    // Begins after the two lookups that succeed, so what it holds comes from the failing ones.
    Engine::LogCapture log;
    EXPECT_EQ(database.GetEnemyData(EnemyType::TankingZombie), database.enemies[0]);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "[Enemies Database] Enemy of type TankingZombie is not found!"));
    // The database has a MageZombie, but only with Fire. A wrong element counts as not found, so
    // the result is entry 0 and not the Fire mage.
    EXPECT_EQ(database.GetEnemyData(EnemyType::MageZombie, ElementType::Ice), database.enemies[0]);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error,
                     "[Enemies Database] Enemy of type MageZombie with element Ice is not found!"));
}

}  // namespace
}  // namespace LevelTesting
