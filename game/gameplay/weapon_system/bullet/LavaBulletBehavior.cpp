/*
 * Flies a ball by tween to a point near the target and sets off an area blast there. Initialise
 * picks the landing point and starts the tween, whose completion calls OnEnemyHitted, the same
 * method that handles an enemy met on the way. OnFrame records the last two positions, from which
 * the blast takes its direction. The tween's callback holds a bare pointer to this object, so the
 * paths that end a flight also kill the tween.
 */
#include "game/gameplay/weapon_system/bullet/LavaBulletBehavior.h"

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/gameplay/characters/CharacterBehaviour.h"
#include "game/gameplay/common/Sfx.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/extra_components/particle_system/ParticlesController.h"
#include "game/gameplay/extra_components/tween/TweenExtensions.h"

namespace Korvex::Combat {

const int LavaBulletBehavior::SPLASH_PARTICLE_HASH = ParticlesController::GetHash("Lava Hit");
const int LavaBulletBehavior::SPLASH_PARTICLE_HASH_2 = ParticlesController::GetHash("Ice Hit");
const int LavaBulletBehavior::WALL_SPLASH_PARTICLE_HASH =
    ParticlesController::GetHash("Lava Wall Hit");

namespace {
// How far from the target's feet a ball may land, on x and on z.
constexpr float kLandingSpread = 0.6f;
}  // namespace

void LavaBulletBehavior::Initialise(float newDamage, float newSpeed, ::ElementType element,
                                    BaseEnemyBehavior* target, float autoDisableTime,
                                    bool disableOnHit, float /*shootingRadius*/,
                                    CharacterBehaviour* hero, DuoFloat /*bulletHeight*/,
                                    float radius) {
    // The base gets zero damage; the real value is set below, once the target is known to be
    // alive.
    PlayerBulletBehavior::Initialise(0.0f, newSpeed, element, target, autoDisableTime,
                                     disableOnHit);
    explosionRadius = radius;
    characterBehaviour = hero;
    Engine::Transform& own = GetTransform();
    // Both start equal, so a blast before the first frame has no direction and no movement left
    // over from an earlier flight.
    position = prevPosition = own.Position();
    if (!target || target->Object().IsDestroyed()) {
        Deactivate();
        return;
    }
    // Two statements: the order of a call's arguments is the compiler's choice (the browser's
    // compiler takes them left to right, GCC right to left). z first, as native builds drew.
    const float spreadZ = Engine::Random::Range(-kLandingSpread, kLandingSpread);
    const float spreadX = Engine::Random::Range(-kLandingSpread, kLandingSpread);
    const glm::vec3 destination =
        target->GetTransform().Position() + glm::vec3(spreadX, 0.0f, spreadZ);
    damage = newDamage;
    if (!isIce) {
        PlaySfx("sfx_eff_fireball_shoot");
    }
    const glm::vec3 from = hero ? hero->GetTransform().Position() : own.Position();
    // The ball covers five times newSpeed per second: a distance of 10 at speed 2 takes 10 / 2 / 5
    // = 1 second. The distance is measured from the hero when there is one, although the tween
    // starts at the ball's own position.
    const float duration =
        newSpeed > 0.0f ? glm::distance(from, destination) / newSpeed / 5.0f : 0.0f;
    // Written as a negation so that a NaN duration also lands at once instead of reaching the
    // tween.
    if (!(duration > 0.0f)) {
        own.SetPosition(destination);
        OnEnemyHitted(nullptr);
        return;
    }
    movementTween = DGTween::TweenExtensions::DOMove(own, destination, duration);
    movementTween->OnComplete([this] { OnEnemyHitted(nullptr); });
}

void LavaBulletBehavior::OnFrame() {
    // The old position must be saved before the new one is read, or the difference between them
    // would be zero.
    prevPosition = position;
    position = GetTransform().Position();
}

void LavaBulletBehavior::OnEnemyHitted(BaseEnemyBehavior* /*enemy*/) {
    // Contact and arrival can both lead here; once the flight is over, a second call must not
    // blast again.
    if (!InFlight()) {
        return;
    }
    // Killed first, so that a ball stopped by an enemy doesn't complete its tween later.
    DGTween::TweenExtensions::KillActive(movementTween);
    movementTween = nullptr;
    const glm::vec3 moved = position - prevPosition;
    const float length = glm::length(moved);
    // Dividing by the length gives a unit direction; a ball that has barely moved passes zero,
    // which avoids dividing by nothing.
    AreaBlast(explosionRadius, length > 1e-5f ? moved / length : glm::vec3(0.0f));
    Deactivate();
    PlayParticleHere(isIce ? SPLASH_PARTICLE_HASH_2 : SPLASH_PARTICLE_HASH);
    if (!isIce) {
        PlaySfx("sfx_eff_fireball_explode");
    }
}

void LavaBulletBehavior::OnObstacleHitted() {
    PlayerBulletBehavior::OnObstacleHitted();
    PlayParticleHere(WALL_SPLASH_PARTICLE_HASH);
}

// Stops a tween still under way, so its callback can't fire for a flight that has ended.
void LavaBulletBehavior::EndFlight() {
    PlayerBulletBehavior::EndFlight();
    DGTween::TweenExtensions::KillActive(movementTween);
    movementTween = nullptr;
}

}  // namespace Korvex::Combat
