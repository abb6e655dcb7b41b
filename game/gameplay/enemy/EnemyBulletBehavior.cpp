/*
 * Moves a pooled enemy shot and ends its flight on impact or after a set distance. Initialise
 * loads the flight values and activates the object, each physics step advances it, and a trigger
 * contact hurts the base or stops at an obstacle. Both endings go through SelfDestroy, which only
 * deactivates the object so that it can be launched again.
 */
#include "game/gameplay/enemy/EnemyBulletBehavior.h"

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/extra_components/particle_system/HitParticles.h"
#include "game/gameplay/extra_components/particle_system/ParticlesController.h"
#include "game/gameplay/utils/PhysicsHelper.h"

namespace Korvex::Combat {

const int EnemyBulletBehavior::PARTICLE_HIT_HASH = ParticlesController::GetHash("Shotgun Hit");
const int EnemyBulletBehavior::PARTICLE_WALL_HIT_HASH =
    ParticlesController::GetHash("Shotgun Wall Hit");

void EnemyBulletBehavior::Initialise(float newDamage, float newSpeed, float destroyDistance) {
    damage = newDamage;
    speed = newSpeed;
    selfDestroyDistance = destroyDistance;
    // A reused shot still holds the distance of its last flight and would end early without this
    // reset.
    distanceTraveled = 0.0f;
    Object().SetActive(true);
}

void EnemyBulletBehavior::SelfDestroy() {
    Object().SetActive(false);
}

void EnemyBulletBehavior::OnPhysicsStep() {
    const float distance = speed * Engine::Clock::PhysicsStep();
    Engine::Transform& t = GetTransform();
    t.SetPosition(t.Position() + t.Forward() * distance);
    // Only exactly -1 means unlimited; another negative limit would end a forward-moving shot on
    // its first step.
    if (selfDestroyDistance == -1.0f) {
        return;
    }
    distanceTraveled += distance;
    // Checked after the move, so the shot can overshoot: at 2 units per step, a limit of 5 ends it
    // at 6.
    if (distanceTraveled >= selfDestroyDistance) {
        SelfDestroy();
    }
}

namespace {
void PlayHit(int hash, glm::vec3 position) {
    // The particle controller is used only when there is no HitParticles instance or its Play
    // returns false.
    if (HitParticles* hits = HitParticles::Instance(); hits && hits->Play(hash, position)) {
        return;
    }
    if (ParticleCase* hit = ParticlesController::PlayParticle(hash)) {
        hit->SetPosition(position);
    }
}
}  // namespace

// Contacts on other layers are ignored and the shot flies on. The impact point is read before the
// object is deactivated, then given to the effect.
void EnemyBulletBehavior::OnTriggerEntered(Engine::Collider& other) {
    const int layer = other.Object().Layer();
    if (layer == PhysicsHelper::LAYER_PLAYER) {
        BaseEnemyBehavior::DamageBase(damage);
        const glm::vec3 position = GetTransform().Position();
        SelfDestroy();
        PlayHit(PARTICLE_HIT_HASH, position);
    } else if (layer == PhysicsHelper::LAYER_OBSTACLE) {
        const glm::vec3 position = GetTransform().Position();
        SelfDestroy();
        PlayHit(PARTICLE_WALL_HIT_HASH, position);
    }
}

}  // namespace Korvex::Combat
