/*
 * Fires pooled bullets at the target along the z axis. Initialise makes the pool on the first
 * spawn, Attack draws a bullet from it whenever the delay has run out, and OnDestroyed clears and
 * releases it. Each bullet takes the damage the enemy has at the moment of the shot.
 */
#include "game/gameplay/enemy/RangedEnemyBehavior.h"

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "game/gameplay/enemy/EnemyBulletBehavior.h"
#include "game/gameplay/extra_components/pool_manager/PoolSettings.h"
#include "game/gameplay/extra_components/pool_manager/PooledObjectSettings.h"

namespace Korvex::Combat {

void RangedEnemyBehavior::Initialise() {
    BaseEnemyBehavior::Initialise();
    // A pooled enemy spawns many times; a new pool at each spawn would leave the old one's
    // bullets in the scene for good.
    if (!bulletPool) {
        bulletPool = std::make_shared<Pool>(
            PoolSettings(bulletTemplate.Name(), bulletTemplate, 10, true, nullptr));
    }
}

void RangedEnemyBehavior::Attack() {
    if (!target) {
        return;
    }
    const float now = Engine::Clock::TimeSinceSceneLoad();
    if (now < nextShootTime) {
        return;
    }
    if (animatorRef) {
        animatorRef->SetTrigger(ANIMATOR_TRIGGER_ATTACK);
    }
    // Set before the pool is asked, so an attack that yields no bullet still costs the full delay.
    // With attackDelay 1.5, an attack at 4.0 blocks the next until 5.5.
    nextShootTime = now + attackDelay;
    if (!bulletPool) {
        return;
    }
    const glm::vec3 muzzle =
        firePoint ? firePoint->GetTransform().Position() : GetTransform().Position();
    PooledObjectSettings request(true, false);
    request.SetPosition(muzzle).SetEulerRotation(glm::vec3(0.0f));
    Engine::SceneObject* shot = bulletPool->GetPooledObject(request);
    if (!shot) {
        return;
    }
    if (auto* bullet = shot->GetComponent<EnemyBulletBehavior>()) {
        bullet->Initialise(static_cast<float>(GetCurrentDamage()), bulletSpeed,
                           bulletDestroyDistance);
        const float dz = target->GetTransform().Position().z - shot->GetTransform().Position().z;
        // Only the z distance counts, so the bullet faces straight along z even if the target
        // stands to one side. At zero there is no direction to face.
        if (dz != 0.0f) {
            shot->GetTransform().SetRotation(
                Engine::Transform::LookRotation(glm::vec3(0.0f, 0.0f, dz)));
        }
    }
}

void RangedEnemyBehavior::OnDestroyed() {
    BaseEnemyBehavior::OnDestroyed();
    if (bulletPool) {
        bulletPool->Clear();
        bulletPool = nullptr;
    }
}

}  // namespace Korvex::Combat
