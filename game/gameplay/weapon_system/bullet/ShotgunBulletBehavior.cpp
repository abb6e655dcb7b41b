/*
 * Adds a growth tween and hit sparks to the base projectile's straight flight. The tween belongs
 * to one flight: Initialise starts it after the base setup, and the EndFlight override stops it.
 */
#include "game/gameplay/weapon_system/bullet/ShotgunBulletBehavior.h"

#include "engine/core/Transform.h"
#include "game/gameplay/common/Sfx.h"
#include "game/gameplay/extra_components/particle_system/ParticlesController.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/TweenExtensions.h"

namespace Korvex::Combat {

const int ShotgunBulletBehavior::PARTICLE_HIT_HASH = ParticlesController::GetHash("Shotgun Hit");
const int ShotgunBulletBehavior::PARTICLE_WALL_HIT_HASH =
    ParticlesController::GetHash("Shotgun Wall Hit");

void ShotgunBulletBehavior::Initialise(float newDamage, float newSpeed, ::ElementType element,
                                       BaseEnemyBehavior* target, float autoDisableTime,
                                       bool disableOnHit) {
    PlayerBulletBehavior::Initialise(newDamage, newSpeed, element, target, autoDisableTime,
                                     disableOnHit);
    ClearTrail();
    // The scale is reset on every launch because the pooled copy keeps the size its last flight
    // ended with. With CubicIn the growth starts slowly: halfway through the 0.25 s the scale is
    // 0.1 + 0.9 * 0.125, about 0.21.
    GetTransform().SetLocalScale(glm::vec3(0.1f));
    growTween = DGTween::TweenExtensions::DOScale(GetTransform(), 1.0f, 0.25f);
    growTween->SetEasing(DGTween::Ease::Type::CubicIn);
    PlaySfx("sfx_eff_arrow_shoot");
}

void ShotgunBulletBehavior::OnEnemyHitted(BaseEnemyBehavior* /*enemy*/) {
    SparkHere(PARTICLE_HIT_HASH);
    PlaySfx("sfx_eff_flesh_hit");
}

void ShotgunBulletBehavior::OnObstacleHitted() {
    PlayerBulletBehavior::OnObstacleHitted();
    SparkHere(PARTICLE_WALL_HIT_HASH);
}

// Also reached from the base's Initialise, so a growth cut short by an early hit cannot go on
// scaling the next flight.
void ShotgunBulletBehavior::EndFlight() {
    PlayerBulletBehavior::EndFlight();
    DGTween::TweenExtensions::KillActive(growTween);
    growTween = nullptr;
}

}  // namespace Korvex::Combat
