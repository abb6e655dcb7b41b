#include "game/gameplay/enemy/BaseEnemyBehavior.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Saturating.h"
#include "engine/core/StableRotation.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/media/Material.h"
#include "game/gameplay/common/Utils.h"
#include "game/gameplay/core/LevelFlowSeam.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/extra_components/floating_text/FloatingTextController.h"
#include "game/gameplay/floating_text/DamageNumbers.h"
#include "game/template/core/UIManagerRequests.h"

namespace Korvex::Combat {

namespace {
constexpr glm::vec4 kDeadColor{0.5f, 0.5f, 0.5f, 1.0f};
// How far toward white a hit lights the body.
constexpr float kHitFlash = 0.65f;

// The number a hit shows: the damage truncated to an integer.
constexpr float DAMAGE_NUMBER_SCALE = 0.6f;

std::string DamageText(float damage) {
    return std::to_string(Engine::SaturatingCast<long long>(damage));
}
}  // namespace

float BaseEnemyBehavior::MaxHealth() const {
    return static_cast<float>(
        Utils::CalculateEnemyStat(Engine::SaturatingCast<int>(stats.hp), levelEnemy, 0.5f));
}

int BaseEnemyBehavior::Gold() const {
    return Utils::CalculateEnemyStat(stats.gold, levelEnemy, 0.25f);
}

int BaseEnemyBehavior::GetCurrentDamage() const {
    return Utils::CalculateEnemyStat(stats.damage.Random(), levelEnemy, 0.5f);
}

void BaseEnemyBehavior::OnCreate() {
    isDead = false;
    lastAttackTime = -1.0f;
    enemyCollider = Object().GetComponent<Engine::CapsuleCollider>();
    if (enemyCollider) {
        // What a shot, a blast or a sensor meets is this enemy.
        enemyCollider->SetOwner(*this);
    }
    enemyRigidbody = Object().GetComponent<Engine::RigidBody>();
    if (renderer) {
        originalColor = renderer->ResolvedColor();
    }
}

void BaseEnemyBehavior::SetEnemyData(const EnemyData& enemyData, int level) {
    levelEnemy = level;
    stats = enemyData.stats;
    elementType = enemyData.elementType;
}

void BaseEnemyBehavior::SetBodyColor(glm::vec4 color) {
    if (renderer) {
        renderer->EditOverrides().SetColor(Engine::Material::kColor, color);
    }
}

void BaseEnemyBehavior::Initialise() {
    // 1. Target: the base's point.
    target = PlayerController::BaseTarget();
    // 2. Health.
    currentHealth = MaxHealth();
    isDead = false;
    isAttacking = false;
    // 3. Health bar.
    if (healthbarBehaviour) {
        healthbarBehaviour->Initialise(GetTransform(), *this, false, glm::vec3(0.0f), 1,
                                       tier == ::EnemyTier::Elite);
    }
    // 4. Pose.
    Engine::Transform& own = GetTransform();
    own.SetLocalScale(glm::vec3(1.0f));
    if (Engine::Transform* t = Target()) {
        own.LookAt(t->Position());
    }
    // 5. Physics.
    if (enemyCollider) {
        enemyCollider->SetTrigger(true);
    }
    if (enemyRigidbody) {
        enemyRigidbody->SetKinematic(true);
        enemyRigidbody->SetUseGravity(false);
    }
    // 6. Looks.
    if (shawdowObj) {
        shawdowObj->SetActive(true);
    }
    SetBodyColor(originalColor);
    hitFlashEnd = 0.0f;
    const glm::vec4 accent =
        configElemental ? configElemental->GetElementColor(elementType) : glm::vec4(1.0f);
    for (const auto& part : elementAccents) {
        if (part) {
            part->EditOverrides().SetColor(Engine::Material::kColor, accent);
        }
    }
    if (animatorRef) {
        animatorRef->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    }
    if (_elementUi) {
        _elementUi->Setup(elementType);
    }
}

void BaseEnemyBehavior::DamageBase(float damage) {
    if (LevelFlowSeam::IsLevelOver()) {
        return;
    }
    if (PlayerStatsManager* stats = PlayerController::StatsManager()) {
        stats->TakeDamage(damage);
    }
}

namespace {
// The dot product of two unit rotations less than about 0.16 degrees apart: they are one.
constexpr float kFacing = 0.999999f;
}  // namespace

void BaseEnemyBehavior::OnPhysicsStep() {
    if (LevelFlowSeam::GamePaused() || isDead) {
        return;
    }
    const float now = Engine::Clock::Time();
    if (isAttacking) {
        if (now >= lastAttackTime + AttackCooldown()) {
            Attack();
            lastAttackTime = now;
        }
        return;
    }
    Engine::Transform* targetTransform = Target();
    if (!targetTransform) {
        return;
    }
    Engine::Transform& own = GetTransform();
    glm::vec3 position = own.Position();
    const float dz = targetTransform->Position().z - position.z;
    const float step = Engine::Clock::PhysicsStep();
    if (stats.attackRange < std::abs(dz)) {
        position.z += (dz < 0.0f ? -1.0f : 1.0f) * stats.moveSpeed * step;
        own.SetPosition(position);
    } else if (now >= lastAttackTime + AttackCooldown()) {
        // The first attack comes in the next step.
        isAttacking = true;
    }
    if (dz * dz > 0.01f) {
        // Along the lane there are two looks, and an enemy that faces its way has nothing to
        // turn (most of them, most of the time).
        static const glm::quat kAlongLane[2] = {
            Engine::Transform::LookRotation(glm::vec3(0.0f, 0.0f, 1.0f)),
            Engine::Transform::LookRotation(glm::vec3(0.0f, 0.0f, -1.0f))};
        const glm::quat& look = kAlongLane[dz < 0.0f ? 1 : 0];
        if (own.Rotation() != look) {
            const glm::quat turned = Engine::StableRotation::Slerp(
                own.Rotation(), look, std::min(1.0f, ROTATION_SPEED * step));
            // The easing would close in on the look for ever: this near, it is the look and
            // the turn is over.
            own.SetRotation(std::abs(glm::dot(turned, look)) > kFacing ? look : turned);
        }
    }
}

void BaseEnemyBehavior::OnFrame() {
    if (hitFlashEnd > 0.0f && Engine::Clock::Time() >= hitFlashEnd) {
        hitFlashEnd = 0.0f;
        // The dead keep their grey.
        if (!isDead) {
            SetBodyColor(originalColor);
        }
    }
}

void BaseEnemyBehavior::TakeDamage(float damage, glm::vec3 /*position*/, glm::vec3 /*direction*/,
                                   HitType hitType) {
    if (damage <= 0.0f || isDead) {
        return;
    }
    currentHealth = std::max(currentHealth - damage, 0.0f);
    if (healthbarBehaviour) {
        healthbarBehaviour->EnableBar();
    }
    if (currentHealth > 0.0f) {
        if (healthbarBehaviour) {
            healthbarBehaviour->OnHealthChanged();
        }
        SetBodyColor(glm::mix(originalColor, glm::vec4(1.0f), kHitFlash));
        hitFlashEnd = Engine::Clock::Time() + HIT_FLASH_TIME;
    } else {
        OnDeath();
    }
    const glm::vec3 numberAt = GetTransform().Position() + glm::vec3(0.0f, HEALTH_BAR_OFFSET, 0.0f);
    DamageNumbers* numbers = DamageNumbers::Instance();
    if (!numbers || !numbers->Show(numbers->StyleOf(ToString(hitType)), damage, numberAt, *this,
                                   DAMAGE_NUMBER_SCALE)) {
        FloatingTextController::SpawnFloatingText(ToString(hitType), DamageText(damage), numberAt,
                                                  glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                                  DAMAGE_NUMBER_SCALE);
    }
    // An elemental enemy hit for the first time explains the elements (unless already done).
    if (elementType != ::ElementType::None) {
        if (UISystems::UIManagerRequests* screens = UISystems::UIManagerRequests::Live()) {
            screens->SetTutorialElement();
        }
    }
}

void BaseEnemyBehavior::OnDeath() {
    // 1. Dead, with its animation; the bar fades out.
    isDead = true;
    if (animatorRef) {
        animatorRef->SetTrigger(ANIMATOR_TRIGGER_DEATH);
    }
    if (healthbarBehaviour) {
        healthbarBehaviour->DisableBar();
    }
    // 2. Heroes, experience and the win check; the win is decided before this enemy's gold.
    LevelFlowSeam::OnEnemyKilled(*this);
    // 3. The body stays, greyed and without its shadow.
    if (enemyCollider) {
        enemyCollider->SetTrigger(false);
    }
    if (shawdowObj) {
        shawdowObj->SetActive(false);
    }
    SetBodyColor(kDeadColor);
    for (const auto& part : elementAccents) {
        if (part) {
            part->EditOverrides().SetColor(Engine::Material::kColor, kDeadColor);
        }
    }
    // 4. Kill count and gold; back to the pool 2 s later.
    LevelFlowSeam::HandleEnemyDied(*this);
}

void BaseEnemyBehavior::ToggleSpeedAnimator(bool value) {
    if (animatorRef) {
        animatorRef->SetSpeed(value ? 1.0f : 0.0f);
    }
}

void BaseEnemyBehavior::OnDestroyed() {
    if (healthbarBehaviour && healthbarBehaviour->healthBarTransform) {
        Engine::SceneObject& bar = *healthbarBehaviour->healthBarTransform;
        if (!bar.IsDestroyed()) {
            bar.GetWorld().Destroy(bar);
        }
    }
}

}  // namespace Korvex::Combat
