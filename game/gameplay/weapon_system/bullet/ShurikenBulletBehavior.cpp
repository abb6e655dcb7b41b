/*
 * Flies a star out to a fixed point near its target and back to its start, replacing the base's
 * straight movement. Initialise picks the turning point once, so the star does not follow a moving
 * target; Move then works as a two-state machine on isReturning, and a deadline overrides both
 * states. Enemy hits reach it through the base's trigger handling, and an obstacle ends the flight
 * early.
 */
#include "game/gameplay/weapon_system/bullet/ShurikenBulletBehavior.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/StableMath.h"
#include "engine/core/StableRotation.h"
#include "engine/core/Transform.h"
#include "game/gameplay/common/Sfx.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/extra_components/particle_system/ParticlesController.h"

namespace Korvex::Combat {

const int ShurikenBulletBehavior::PARTICLE_HIT_HASH = ParticlesController::GetHash("Tesla Hit");
const int ShurikenBulletBehavior::PARTICLE_WALL_HIT_HASH =
    ParticlesController::GetHash("Tesla Wall Hit");

namespace {

constexpr float kTargetScatter = 0.5f;

// One step from `from` toward `to` in the horizontal plane, never past it.
glm::vec3 StepToward(glm::vec3 from, glm::vec3 to, float maxStep) {
    const glm::vec3 flat(to.x - from.x, 0.0f, to.z - from.z);
    const float distance = glm::length(flat);
    if (distance <= maxStep || distance <= 1e-6f) {
        return {to.x, from.y, to.z};
    }
    return from + flat / distance * maxStep;
}

float FlatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

void ShurikenBulletBehavior::Initialise(float newDamage, float newSpeed, ::ElementType element,
                                        BaseEnemyBehavior* target, float autoDisableTime,
                                        bool disableOnHit) {
    PlayerBulletBehavior::Initialise(newDamage, newSpeed, element, target, autoDisableTime,
                                     disableOnHit);
    ClearTrail();
    Engine::Transform& own = GetTransform();
    startPosition = own.Position();
    own.SetLocalScale(glm::vec3(2.0f));
    isReturning = false;
    playedSoundHit = false;
    // The base's lifetime timer is cancelled by the first enemy hit, so the star's return cannot
    // rest on it.
    safetyDeadline = Engine::Clock::Time() + SAFETY_SECONDS;
    // Checked after the base setup, so that ending the flight also stops the timer just started.
    if (!target || target->Object().IsDestroyed()) {
        Deactivate();
        return;
    }
    // A random direction and a distance of up to half a unit spread several stars thrown at one
    // enemy.
    const float angle = glm::radians(Engine::Random::Range(0.0f, 360.0f));
    const float distance = Engine::Random::Range(0.0f, kTargetScatter);
    targetPos = target->GetTransform().Position() +
                glm::vec3(Engine::StableMath::Cos(angle) * distance, 0.0f,
                          Engine::StableMath::Sin(angle) * distance);
    targetPos.y = startPosition.y;
}

void ShurikenBulletBehavior::Move() {
    const float step = Engine::Clock::PhysicsStep();
    if (modelProjectile) {
        Engine::Transform& model = modelProjectile->GetTransform();
        // Multiplying from the left turns the model about the world's up axis, however it is
        // tilted. A step of 0.02 s gives 18 degrees.
        model.SetRotation(
            Engine::StableRotation::AngleAxis(glm::radians(SPIN_SPEED * step), glm::vec3(0, 1, 0)) *
            model.Rotation());
    }
    if (Engine::Clock::Time() >= safetyDeadline) {
        Deactivate();
        return;
    }
    Engine::Transform& own = GetTransform();
    // A negative speed counts as 0: the star hangs in place until the deadline.
    const float maxStep = std::max(speed, 0.0f) * step;
    if (!isReturning) {
        own.SetPosition(StepToward(own.Position(), targetPos, maxStep));
        // The way back starts on the next step. A target within the arrival distance of the start
        // still gets one step out before the star turns.
        if (FlatDistance(own.Position(), targetPos) <= ARRIVAL_DISTANCE) {
            isReturning = true;
        }
        return;
    }
    // Home takes the star's current height, so only the horizontal distance decides arrival.
    const glm::vec3 home(startPosition.x, own.Position().y, startPosition.z);
    own.SetPosition(StepToward(own.Position(), home, maxStep));
    if (FlatDistance(own.Position(), home) <= ARRIVAL_DISTANCE) {
        ClearTrail();
        Deactivate();
    }
}

void ShurikenBulletBehavior::OnEnemyHitted(BaseEnemyBehavior* /*enemy*/) {
    PlayParticleHere(PARTICLE_HIT_HASH);
    // The particle shows on every hit, the sound only on the first of a throw, however many
    // enemies the star passes through.
    if (!playedSoundHit) {
        playedSoundHit = true;
        PlaySfx("sfx_eff_flesh_hit");
    }
}

void ShurikenBulletBehavior::OnObstacleHitted() {
    PlayerBulletBehavior::OnObstacleHitted();
    PlayParticleHere(PARTICLE_WALL_HIT_HASH);
}

}  // namespace Korvex::Combat
