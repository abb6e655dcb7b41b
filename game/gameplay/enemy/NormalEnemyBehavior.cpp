/*
 * With a target present, triggers the attack animation and damages the base in the same call.
 */
#include "game/gameplay/enemy/NormalEnemyBehavior.h"

namespace Korvex::Combat {

void NormalEnemyBehavior::Attack() {
    if (!target) {
        return;
    }
    if (animatorRef) {
        animatorRef->SetTrigger(ANIMATOR_TRIGGER_ATTACK);
    }
    DamageBase(static_cast<float>(GetCurrentDamage()));
}

}  // namespace Korvex::Combat
