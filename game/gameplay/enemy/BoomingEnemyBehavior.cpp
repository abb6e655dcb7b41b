/*
 * Strikes the base once with a scaled damage draw, then kills its own enemy through the inherited
 * damage path.
 */
#include "game/gameplay/enemy/BoomingEnemyBehavior.h"

#include "engine/core/Transform.h"
#include "game/template/core/Audio_Manager.h"

namespace Korvex::Combat {

void BoomingEnemyBehavior::Attack() {
    if (!target) {
        return;
    }
    DamageBase(static_cast<float>(GetCurrentDamage()));
    // Passing the exact remaining health leaves 0, so OnDeath runs and isDead stops further
    // attacks.
    TakeDamage(currentHealth, GetTransform().Position(), glm::vec3(0.0f), HitType::Hit);
    if (explosionEffect) {
        explosionEffect->Play();
    }
    if (Audio_Manager* audio = Audio_Manager::instance) {
        audio->play("sfx_zombie_explode");
    }
}

}  // namespace Korvex::Combat
