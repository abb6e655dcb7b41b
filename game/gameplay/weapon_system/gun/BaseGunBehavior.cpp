/*
 * Arms a hero's weapon, turns its stage and bonuses into numbers, and decides when it fires.
 * Initialise finds the stage table, builds the projectile pool and calls RecalculateDamage, which
 * runs again whenever bonuses change or a level loads. RunFiringStep is the gate for each volley:
 * target, cooldown, line of fire and heading must all pass before the subclass's FireVolley takes
 * copies from the pool. A null pool marks an unarmed weapon, so every path that uses the pool
 * tests for it.
 */
#include "game/gameplay/weapon_system/gun/BaseGunBehavior.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Clock.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StableMath.h"
#include "engine/core/StableRotation.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/gameplay/characters/CharacterBehaviour.h"
#include "game/gameplay/characters/CharacterGraphics.h"
#include "game/gameplay/characters/HeroTemplateLibrary.h"
#include "game/gameplay/core/LevelFlowSeam.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/extra_components/particle_system/ParticlesController.h"
#include "game/gameplay/extra_components/pool_manager/PoolSettings.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/TweenExtensions.h"
#include "game/gameplay/utils/PhysicsHelper.h"

namespace Korvex::Combat {

using DGTween::TweenExtensions;

namespace {

// How far the line-of-fire ray looks, and the widest turn from the weapon's heading at which it
// still fires.
constexpr float kLineOfFireDistance = 300.0f;
// In degrees, measured in the horizontal plane to either side; exactly 40 is already too far.
constexpr float kFiringAngle = 40.0f;
constexpr int kBulletPoolSize = 5;
// Items never take the whole wait between volleys away.
constexpr float kMostCooldownCut = 0.75f;

// The vector normalised, or zero when it is too short to have a direction.
glm::vec3 NormalisedOrZero(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

}  // namespace

const int BaseGunBehavior::PARTICLE_UPGRADE = ParticlesController::GetHash("Gun Upgrade");

CharacterBehaviour* BaseGunBehavior::Owner() const {
    return characterBehaviour.Get();
}

// The owner, type and element are stored before FindStageTable runs, because overrides look the
// table up by weaponType.
void BaseGunBehavior::Initialise(CharacterBehaviour& owner, Korvex::WeaponType type,
                                 ::ElementType element) {
    characterBehaviour = &owner;
    weaponType = type;
    elementType = element;
    upgrade = FindStageTable();
    const Upgrades::BaseWeaponUpgradeStage* stage =
        upgrade ? upgrade->GetCurrentStage(upgradeLevel) : nullptr;
    if (!stage) {
        // The table is missing or of another kind than this weapon was made for.
        ReportUnarmed("no stage table of its kind for " + std::string(ToString(type)));
        return;
    }
    // The projectile of the stage the weapon starts on stays for good: upgrades change numbers.
    if (!bulletPool) {
        const Engine::ObjectTemplate* bullet = HeroTemplateLibrary::Find(stage->bulletTemplate);
        if (!bullet) {
            ReportUnarmed("no projectile template \"" + stage->bulletTemplate + "\"");
            return;
        }
        // Built only when there is no pool, so a repeated Initialise keeps the existing copies;
        // after OnGunUnloaded the next one builds afresh.
        bulletPool = std::make_shared<Pool>(
            PoolSettings(bullet->Name(), *bullet, kBulletPoolSize, true, nullptr));
    }
    RecalculateDamage();
}

void BaseGunBehavior::ReportUnarmed(const std::string& why) {
    // One warning per weapon is enough, since Initialise can run into the same problem again.
    if (reportedUnarmed) {
        return;
    }
    reportedUnarmed = true;
    Engine::Log::Warning("[Weapon] " + Object().Name() + " is unarmed: " + why);
}

void BaseGunBehavior::OnLevelLoaded() {
    RecalculateDamage();
}

// Works everything out from the stage and the stored bonuses, never from earlier results, so
// repeated calls do not stack. Without a stage the old numbers stay.
void BaseGunBehavior::RecalculateDamage() {
    const Upgrades::BaseWeaponUpgradeStage* stage =
        upgrade ? upgrade->GetCurrentStage(upgradeLevel) : nullptr;
    if (!stage) {
        return;
    }
    damage = stage->damage;
    // A rate of 0 gives an endless wait: the weapon fires once and never again.
    const float rate = stage->fireRate * (1.0f + std::max(bonuses.attackRate, 0.0f));
    const float cut = std::clamp(bonuses.reduceCooldown, 0.0f, kMostCooldownCut);
    // A fire rate of 2 with an attackRate bonus of 0.5 gives 3 volleys a second; a reduceCooldown
    // of 0.25 then shortens the wait from 0.333 s to 0.25 s.
    attackDelay = (1.0f / rate) * (1.0f - cut);
    const float speed = 1.0f + std::max(bonuses.bulletSpeed, 0.0f);
    bulletSpeed =
        DuoFloat(stage->bulletSpeed.firstValue * speed, stage->bulletSpeed.secondValue * speed);
    // Drawn once per recalculation, so a change of bonuses or a level load may change the count.
    bulletsNumber = stage->bulletsPerShot.Random();
    // Comes last, so a subclass reading its own stage values finds the shared numbers already
    // updated.
    ReadStage(*stage);
}

void BaseGunBehavior::Reload() {
    if (!bulletPool) {
        return;
    }
    // Deactivating a copy ends its flight and returns it, while the pool itself stays ready for
    // the next volley.
    for (const auto& copy : bulletPool->PooledObjects()) {
        if (copy) {
            copy->SetActive(false);
        }
    }
}

void BaseGunBehavior::OnGunUnloaded() {
    if (bulletPool) {
        bulletPool->Clear();
        bulletPool = nullptr;
    }
}

void BaseGunBehavior::PlaceGun(CharacterGraphics& characterGraphics) {
    Engine::Transform* mount = MountPoint(characterGraphics);
    Engine::Transform& own = GetTransform();
    // A character without the wanted mount carries the weapon on its own transform. Position,
    // rotation and scale are then reset so that the weapon sits exactly on its parent.
    own.SetParent(mount ? mount : &characterGraphics.GetTransform(), false);
    own.SetLocalPosition(glm::vec3(0.0f));
    own.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    own.SetLocalScale(glm::vec3(1.0f));
}

void BaseGunBehavior::PlayBounceAnimation() {
    GetTransform().SetLocalScale(glm::vec3(0.6f));
    // BackOut overshoots full size a little before settling on it, which makes the bounce.
    TweenExtensions::DOScale(GetTransform(), 1.0f, 0.4f)->SetEasing(DGTween::Ease::Type::BackOut);
}

void BaseGunBehavior::PlayUpgradeParticle() {
    if (ParticleCase* particle = ParticlesController::PlayParticle(PARTICLE_UPGRADE)) {
        particle->SetPosition(GetTransform().Position() + upgradeParticleOffset)
            ->SetScale(glm::vec3(upgradeParticleSize))
            ->SetRotation(Engine::StableRotation::AngleAxis(glm::radians(180.0f),
                                                            glm::vec3(0.0f, 1.0f, 0.0f)));
    }
}

const PlayerStatsManager* BaseGunBehavior::Stats() {
    return PlayerController::StatsManager();
}

float BaseGunBehavior::ProjectileSpeedStat() {
    const PlayerStatsManager* stats = Stats();
    // Without a stats manager the factor is 1, which leaves a multiplied value unchanged.
    return stats ? stats->projectileSpeed : 1.0f;
}

float BaseGunBehavior::SkillDurationStat() {
    const PlayerStatsManager* stats = Stats();
    return stats ? stats->skillDuration : 1.0f;
}

// Bonuses set before Initialise are not lost: with no table yet the recalculation returns early,
// and Initialise applies them later.
void BaseGunBehavior::SetBonuses(const HeroBonuses& value) {
    bonuses = value;
    RecalculateDamage();
}

float BaseGunBehavior::GetDamage() const {
    const PlayerStatsManager* stats = Stats();
    // With a baseDamage of 20, an attackPower of 1.5, a criticalDamage of 2 and a critDamage bonus
    // of 0.5, a normal shot deals 30 and a critical one 30 * 2.5 = 75.
    float dealt = static_cast<float>(baseDamage) * (stats ? stats->attackPower : 1.0f);
    // No draw without a chance: a hero without such items shoots as it always did.
    if (bonuses.critChance > 0.0f &&
        (bonuses.critChance >= 1.0f || Engine::Random::Value() < bonuses.critChance)) {
        dealt *= LevelFlowSeam::GameConfig().criticalDamage + std::max(bonuses.critDamage, 0.0f);
    }
    return dealt;
}

glm::vec3 BaseGunBehavior::MuzzlePosition() const {
    return shootPoint ? shootPoint->GetTransform().Position() : GetTransform().Position();
}

bool BaseGunBehavior::ReadyForVolley() {
    return nextShootTime < Engine::Clock::TimeSinceSceneLoad();
}

void BaseGunBehavior::StartCooldown() {
    nextShootTime = Engine::Clock::TimeSinceSceneLoad() + attackDelay;
}

void BaseGunBehavior::RunFiringStep() {
    CharacterBehaviour* hero = Owner();
    if (!hero) {
        return;
    }
    // 1. A target and a running game; an unarmed weapon only ever stops.
    if (!hero->IsCloseEnemyFound() || LevelFlowSeam::GamePaused() || !bulletPool) {
        // Repeated on every step without a target, during a pause or while unarmed, so OnStopShoot
        // has to bear being called again and again.
        hero->OnStopShoot();
        return;
    }
    // 2. The wait between volleys.
    if (!ReadyForVolley()) {
        return;
    }
    // 3. The line of fire: the first thing the ray meets is an enemy, and the weapon is turned
    // toward the target.
    BaseEnemyBehavior& target = *hero->ClosestEnemyBehaviour();
    const glm::vec3 muzzle = MuzzlePosition();
    const glm::vec3 toTarget = target.GetTransform().Position() - muzzle;
    // Aim and heading are flattened so that a target standing higher or lower does not count as a
    // turn.
    const glm::vec3 flatAim = NormalisedOrZero({toTarget.x, 0.0f, toTarget.z});
    const glm::vec3 forward = GetTransform().Forward();
    const glm::vec3 flatForward = NormalisedOrZero({forward.x, 0.0f, forward.z});
    // A muzzle at the target has no direction to it: the ray goes straight ahead.
    glm::vec3 direction = NormalisedOrZero(toTarget);
    if (direction == glm::vec3(0.0f)) {
        direction = flatForward == glm::vec3(0.0f) ? glm::vec3(0.0f, 0.0f, 1.0f) : flatForward;
    }
    Engine::PhysicsWorld* physics = Engine::PhysicsWorld::Of(Object().GetWorld());
    if (!physics) {
        return;
    }
    const auto hit = physics->Raycast(muzzle, direction, kLineOfFireDistance, targetLayers);
    // Any enemy in the way will do, not only the chosen target, but something else in targetLayers
    // standing in front holds the fire. The cooldown is untouched, so the test repeats on the next
    // step.
    if (!hit || hit->collider->Object().Layer() != PhysicsHelper::LAYER_ENEMY) {
        return;
    }
    // The angle test is skipped when either vector has no horizontal part, since there is nothing
    // to compare.
    if (flatAim != glm::vec3(0.0f) && flatForward != glm::vec3(0.0f)) {
        // Rounding can push the dot product of two unit vectors slightly past 1, where the arc
        // cosine is undefined.
        const float cosine = std::clamp(glm::dot(flatAim, flatForward), -1.0f, 1.0f);
        if (glm::degrees(Engine::StableMath::Acos(cosine)) >= kFiringAngle) {
            return;
        }
    }
    // 4.-7.
    TweenExtensions::KillActive(shootTweenCase);
    // The wait starts before the volley, so a volley that gets no copies from the pool still costs
    // the full delay.
    StartCooldown();
    FireVolley(target);
    hero->OnGunShooted();
}

// Callers must be ready for null, which is what an unarmed weapon returns.
Engine::SceneObject* BaseGunBehavior::RequestCopy(const PooledObjectSettings& request) {
    return bulletPool ? bulletPool->GetPooledObject(request) : nullptr;
}

void BaseGunBehavior::OnDisabled() {
    TweenExtensions::KillActive(shootTweenCase);
}

void BaseGunBehavior::OnDestroyed() {
    // The tween is stopped before the pool is released, so nothing of the last shot outlives the
    // weapon.
    TweenExtensions::KillActive(shootTweenCase);
    OnGunUnloaded();
}

}  // namespace Korvex::Combat
