#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/media/Animator.h"
#include "engine/media/Renderer.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/gameplay/characters/IHealth.h"
#include "game/gameplay/common/ElementType.h"
#include "game/gameplay/common/HitType.h"
#include "game/gameplay/data/ConfigElemental.h"
#include "game/gameplay/data/HealthbarBehaviour.h"
#include "game/gameplay/enemy/EnemyData.h"
#include "game/gameplay/enemy/EnemyStats.h"
#include "game/gameplay/enemy/EnemyTier.h"
#include "game/gameplay/ui/UIElemental.h"

namespace Korvex::Combat {

class CharacterBehaviour;

// A zombie: its scaled stats, health and bar, the walk toward the base along z, the attack
// timing, damage taken with its floating number, and death. What one attack does is up to the
// kind (normal, ranged, booming). Instances come from the spawner's pool and are made live
// again by Initialise at every spawn.
class BaseEnemyBehavior : public Engine::Component, public IHealth {
  public:
    static constexpr const char* ANIMATOR_TRIGGER_ATTACK = "IsAttack";
    static constexpr const char* ANIMATOR_TRIGGER_DEATH = "IsDead";
    static constexpr float HEALTH_BAR_OFFSET = 1.5f;
    static constexpr float ROTATION_SPEED = 5.0f;
    // Seconds a hit lights the body up.
    static constexpr float HIT_FLASH_TIME = 0.08f;

    // Authored on the template (the record's tier is not copied into it).
    ::EnemyTier tier = ::EnemyTier::Regular;
    Engine::Ref<Engine::Animator> animatorRef;
    Engine::Ref<HealthbarBehaviour> healthbarBehaviour;
    Engine::Ref<Engine::SceneObject> shawdowObj;
    // The body; greyed on death.
    Engine::Ref<Engine::Renderer> renderer;
    Engine::Ref<UIElemental> _elementUi;

    // --- read-only properties ---------------------------------------------------------------
    ::EnemyTier Tier() const { return tier; }
    const EnemyStats& Stats() const { return stats; }
    float CurrentHealth() const override { return currentHealth; }
    bool IsDead() const { return isDead; }
    bool IsAttacking() const { return isAttacking; }
    ::ElementType ElementType() const { return elementType; }
    int LevelEnemy() const { return levelEnemy; }
    Engine::Transform* Target() const { return target ? &target->GetTransform() : nullptr; }
    float LastAttackTime() const { return lastAttackTime; }
    const glm::vec4& OriginalColor() const { return originalColor; }

    // Hit points at this level: +50 % of the base per level above 1.
    float MaxHealth() const override;
    // Gold at this level: +25 % of the base per level above 1.
    int Gold() const;
    // A fresh draw of the damage range, +50 % per level above 1.
    int GetCurrentDamage() const;
    float AttackCooldown() const { return stats.attackCooldown; }
    const Engine::LifeToken& Life() const override { return Component::Life(); }

    // The record's stats and element at `level`; called by the spawner right after it takes the
    // instance from the pool.
    void SetEnemyData(const EnemyData& enemyData, int level);
    // Makes the instance live: target, full health, health bar, pose, physics and looks.
    virtual void Initialise();
    // Hero projectiles call it with the damage already through the element table; position and
    // direction are not used. Damage of zero or less, or to a dead enemy, is ignored.
    virtual void TakeDamage(float damage, glm::vec3 position, glm::vec3 direction, HitType hitType);
    // Animator speed 1 for true, 0 for false.
    void ToggleSpeedAnimator(bool value);

    // The base takes `damage` (a strike, an explosion, an enemy projectile): the player
    // controller's stats, unless the level is over (an enemy shot still in flight after a win,
    // a loss or leaving through the menu changes nothing).
    static void DamageBase(float damage);

    // The parts tinted in the enemy's element colour at each spawn (and greyed with the body on
    // death), and the element table that gives the colours.
    std::vector<Engine::Ref<Engine::Renderer>> elementAccents;
    std::shared_ptr<const ConfigElemental> configElemental;

  protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDestroyed() override;
    virtual void OnDeath();
    // What one attack does.
    virtual void Attack() = 0;

    void SetBodyColor(glm::vec4 color);

    EnemyStats stats{};
    float currentHealth = 0.0f;
    bool isDead = false;
    bool isAttacking = false;
    Engine::Ref<Engine::SceneObject> target;
    // Kept in the layout for the heroes' side; not used.
    Engine::Ref<Engine::Component> characterBehaviour;
    float lastAttackTime = -1.0f;
    Engine::Ref<Engine::CapsuleCollider> enemyCollider;
    Engine::Ref<Engine::RigidBody> enemyRigidbody;
    glm::vec4 originalColor{1.0f};
    int levelEnemy = 1;
    ::ElementType elementType = ::ElementType::None;

  private:
    friend class EnemyLane;

    // Game time at which the body's hit flash ends; 0 when it is not lit.
    float hitFlashEnd = 0.0f;
    // Where the heroes' sensors' lane keeps this enemy (checked there before use).
    int laneEntry = -1;
};

}  // namespace Korvex::Combat
