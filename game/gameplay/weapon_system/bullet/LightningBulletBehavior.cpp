#include "game/gameplay/weapon_system/bullet/LightningBulletBehavior.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "game/gameplay/characters/CharacterBehaviour.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/extra_components/tween/Tween.h"
#include "game/gameplay/extra_components/tween/TweenExtensions.h"

namespace Korvex::Combat {

void LightningBulletBehavior::Initialise(float newDamage, float /*speed*/, ::ElementType element,
                                         BaseEnemyBehavior* target, float autoDisableTime,
                                         bool disableOnHit, float /*shootingRadius*/,
                                         CharacterBehaviour* hero, DuoFloat /*bulletHeight*/,
                                         float radius) {
    PlayerBulletBehavior::Initialise(0.0f, 0.0f, element, target, autoDisableTime, disableOnHit);
    explosionRadius = radius;
    characterBehaviour = hero;
    struck = false;
    lastBlastStep = -1.0f;
    if (!target || target->Object().IsDestroyed()) {
        Deactivate();
        return;
    }
    damage = newDamage;
    Engine::Transform& own = GetTransform();
    own.SetPosition(target->GetTransform().Position());
    own.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    prevPosition = own.Position();
    if (particle) {
        particle->Play();
    }
    DeactivateIn(SAFETY_SECONDS);
}

void LightningBulletBehavior::DeactivateIn(float realSeconds) {
    DGTween::TweenExtensions::KillActive(movementTween);
    movementTween = DGTween::Tween::DelayedCall(
        Object(), realSeconds, [this] { Deactivate(); }, true);
}

void LightningBulletBehavior::OnEnemyHitted(BaseEnemyBehavior* /*enemy*/) {
    // Enemies that walk in together share one blast, which already takes in every one of them:
    // a blast for each would strike a crowd once per member, its damage growing with the
    // square of the crowd.
    const float step = Engine::Clock::PhysicsTime();
    if (step != lastBlastStep) {
        lastBlastStep = step;
        // It never moves: the blast's direction is zero.
        const glm::vec3 moved = GetTransform().Position() - prevPosition;
        const float length = glm::length(moved);
        AreaBlast(explosionRadius, length > 1e-5f ? moved / length : glm::vec3(0.0f));
    }
    // One deadline: a second after the first strike, whatever walks in after it.
    if (!struck) {
        struck = true;
        DeactivateIn(STRIKE_SECONDS);
    }
}

void LightningBulletBehavior::EndFlight() {
    PlayerBulletBehavior::EndFlight();
    DGTween::TweenExtensions::KillActive(movementTween);
    movementTween = nullptr;
}

}  // namespace Korvex::Combat
