#include "game/gameplay/enemy/BoomingEnemyBehavior.h"

#include "engine/core/Transform.h"

namespace Korvex::Combat {

void BoomingEnemyBehavior::Attack() {
    if (!target) {
        return;
    }
    DamageBase(static_cast<float>(GetCurrentDamage()));
    TakeDamage(currentHealth, GetTransform().Position(), glm::vec3(0.0f), HitType::Hit);
    if (explosionEffect) {
        explosionEffect->Play();
    }
    // TODO(audio): play "sfx_zombie_explode" once the audio manager exists.
}

}  // namespace Korvex::Combat
