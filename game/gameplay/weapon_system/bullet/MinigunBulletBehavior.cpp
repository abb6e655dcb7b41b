/*
 * Sets up a straight shot with its own hit sparks on top of the shared projectile flight. Launch
 * runs the base's setup first and then drops old trail points; contacts come back through the two
 * hit hooks, which show a particle where the shot is.
 */
#include "game/gameplay/weapon_system/bullet/MinigunBulletBehavior.h"

#include "game/gameplay/common/Sfx.h"
#include "game/gameplay/extra_components/particle_system/ParticlesController.h"

namespace Korvex::Combat {

// Computed during static initialisation, so GetHash must work before any controller is set up.
const int MinigunBulletBehavior::PARTICLE_HIT_HASH = ParticlesController::GetHash("Minigun Hit");
const int MinigunBulletBehavior::PARTICLE_WAll_HIT_HASH =
    ParticlesController::GetHash("Minigun Wall Hit");

void MinigunBulletBehavior::Initialise(float newDamage, float newSpeed, ::ElementType element,
                                       BaseEnemyBehavior* target, float autoDisableTime,
                                       bool disableOnHit) {
    PlayerBulletBehavior::Initialise(newDamage, newSpeed, element, target, autoDisableTime,
                                     disableOnHit);
    // A pooled copy still holds the points of its last flight, which would draw a streak to the
    // new muzzle.
    ClearTrail();
    PlaySfx("sfx_eff_arrow_shoot");
}

void MinigunBulletBehavior::OnEnemyHitted(BaseEnemyBehavior* /*enemy*/) {
    SparkHere(PARTICLE_HIT_HASH);
}

void MinigunBulletBehavior::OnObstacleHitted() {
    // The base puts the copy away first; its transform still gives the spark's position.
    PlayerBulletBehavior::OnObstacleHitted();
    SparkHere(PARTICLE_WAll_HIT_HASH);
}

}  // namespace Korvex::Combat
