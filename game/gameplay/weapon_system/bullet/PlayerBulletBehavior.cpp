/*
 * Runs the life of a pooled projectile: launch, straight flight, contact and return. Initialise
 * clears what the last flight left, stores the new values and may start a lifetime timer; each
 * physics step then moves the shot, and a trigger contact either ends it as an obstacle or damages
 * a living enemy. The hit hooks let subclasses add effects, while EndFlight is the one place where
 * timers and tweens are stopped, at launch as well as on disabling and destruction. AreaBlast is
 * the alternative to single-target damage, striking every living enemy found in a sphere.
 */
#include "game/gameplay/weapon_system/bullet/PlayerBulletBehavior.h"

#include <array>

#include "engine/core/Clock.h"
#include "engine/core/LayerTable.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Gradient.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/gameplay/characters/CharacterBehaviour.h"
#include "game/gameplay/common/Sfx.h"
#include "game/gameplay/common/Utils.h"
#include "game/gameplay/core/LevelFlowSeam.h"
#include "game/gameplay/data/GameContent.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/extra_components/particle_system/HitParticles.h"
#include "game/gameplay/extra_components/particle_system/ParticlesController.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/Tween.h"
#include "game/gameplay/extra_components/tween/TweenExtensions.h"
#include "game/gameplay/utils/PhysicsHelper.h"

namespace Korvex::Combat {

namespace {

// The blast's ring in the shot's element colour, fading out as it grows.
std::shared_ptr<const Engine::Gradient> BlastGradient(::ElementType element) {
    struct Cached {
        // No real colour is negative, and the empty gradient forces the first build in any case.
        glm::vec4 color{-1.0f};
        std::shared_ptr<const Engine::Gradient> gradient;
    };
    static std::array<Cached, ElementTypeCount> cache;
    const auto index = static_cast<size_t>(element);
    // A negative element turns into a huge index in the cast, so this one test covers both ends of
    // the range.
    if (index >= cache.size()) {
        return nullptr;
    }
    const glm::vec4 color = GameContent::Current().configElemental.GetElementColor(element);
    Cached& entry = cache[index];
    // Rebuilt only when the configured colour differs from the cached one. Rings already showing
    // keep the old gradient alive through their shared pointer.
    if (!entry.gradient || entry.color != color) {
        entry.color = color;
        entry.gradient = std::make_shared<const Engine::Gradient>(Engine::Gradient::Between(
            glm::vec4(glm::vec3(color), 0.95f), glm::vec4(glm::vec3(color), 0.0f)));
    }
    return entry.gradient;
}

constexpr float kBlastRingSeconds = 0.35f;

}  // namespace

// EndFlight is virtual, so a subclass's cleanup runs here too. Subclasses must therefore call this
// first and start their own tweens afterwards, or the launch would stop them at once.
void PlayerBulletBehavior::Initialise(float newDamage, float newSpeed, ::ElementType element,
                                      BaseEnemyBehavior* target, float autoDisableTime,
                                      bool disableOnHit) {
    // Nothing of an earlier flight of this copy may act on this one.
    EndFlight();
    damage = newDamage;
    speed = newSpeed;
    elementType = element;
    currentTarget = target;
    autoDisableOnHit = disableOnHit;
    // With a time of 0 or less there is no timer, and the base shot ends only on an obstacle or on
    // a hit with autoDisableOnHit set.
    if (autoDisableTime > 0.0f) {
        // Bound to this flight: the copy's next flight from its pool never meets it.
        disableTweenCase =
            DGTween::Tween::DelayedCall(Object(), autoDisableTime, [this] { Deactivate(); });
    }
    if (trailRenderer) {
        const glm::vec4 color = GameContent::Current().configElemental.GetElementColor(element);
        // The trail's start holds the element colour, so a copy relaunched with the same element
        // keeps its gradient instead of building a new one.
        if (trailRenderer->Colors().Evaluate(0.0f) != color) {
            trailRenderer->SetColors(
                Engine::Gradient::Between(color, glm::vec4(glm::vec3(color), 0.0f)));
        }
    }
    PlaySfx("sfx_eff_arrow_shoot");
}

void PlayerBulletBehavior::Deactivate() {
    Object().SetActive(false);
}

bool PlayerBulletBehavior::InFlight() const {
    return Object().ActiveSelf() && !Object().IsDestroyed();
}

void PlayerBulletBehavior::KillLifetimeTimer() {
    // Killing the case keeps its delayed Deactivate from reaching a later flight; dropping the
    // pointer then leaves nothing stale to kill.
    DGTween::TweenExtensions::KillActive(disableTweenCase);
    disableTweenCase = nullptr;
}

void PlayerBulletBehavior::EndFlight() {
    KillLifetimeTimer();
}

void PlayerBulletBehavior::OnPhysicsStep() {
    Move();
}

void PlayerBulletBehavior::Move() {
    if (LevelFlowSeam::GamePaused() || speed == 0.0f) {
        return;
    }
    Engine::Transform& t = GetTransform();
    // Speed is per second, so it is scaled by the step: at speed 15 and a step of 0.02 s the shot
    // advances 0.3 units.
    t.SetPosition(t.Position() + t.Forward() * (speed * Engine::Clock::PhysicsStep()));
}

void PlayerBulletBehavior::DamageEnemy(BaseEnemyBehavior& enemy, float amount,
                                       glm::vec3 direction) const {
    const GameConfig& config = LevelFlowSeam::GameConfig();
    // The element table yields both the scaled amount and the kind of hit, and the two must go to
    // TakeDamage together so that they agree.
    const auto [dealt, hit] = Utils::CalculateElementalDamage(
        amount, elementType, enemy.ElementType(), config.resistanceFactor, config.weaknessFactor);
    enemy.TakeDamage(dealt, GetTransform().Position(), direction, hit);
}

void PlayerBulletBehavior::OnTriggerEntered(Engine::Collider& other) {
    // Deactivated by an earlier contact of this step: that contact was its last.
    if (!InFlight()) {
        return;
    }
    Engine::SceneObject& object = other.Object();
    // Whatever is not on the enemy layer counts as an obstacle, so the collision setup decides
    // what can stop a shot.
    if (object.Layer() != PhysicsHelper::LAYER_ENEMY) {
        OnObstacleHitted();
        return;
    }
    BaseEnemyBehavior* enemy = other.OwnerAs<BaseEnemyBehavior>();
    // Leaving before the timer is touched lets the shot pass through dead enemies and still expire
    // on time.
    if (!enemy || enemy->IsDead()) {
        return;
    }
    // A hit cancels the lifetime even when the shot flies on, so a piercing kind needs its own way
    // to end.
    KillLifetimeTimer();
    // The copy is put away before damage is dealt, so a further contact is turned down by the
    // InFlight test. Damage and the hit hook then run on an inactive object and may use only its
    // stored values and transform.
    if (autoDisableOnHit) {
        Deactivate();
    }
    DamageEnemy(*enemy, damage, GetTransform().Forward());
    OnEnemyHitted(enemy);
}

void PlayerBulletBehavior::OnEnemyHitted(BaseEnemyBehavior* /*baseEnemyBehavior*/) {
    PlaySfx("sfx_eff_flesh_hit");
}

void PlayerBulletBehavior::OnObstacleHitted() {
    // Subclasses that override this call it first to end the flight, then add their particle.
    KillLifetimeTimer();
    Deactivate();
}

void PlayerBulletBehavior::PlayParticleHere(int hash) const {
    // The shared hit particles get the first try; when there is no instance or Play returns false,
    // the general controller plays the hash instead. A null case from it means there is nothing to
    // place.
    if (HitParticles* hits = HitParticles::Instance();
        hits && hits->Play(hash, GetTransform().Position())) {
        return;
    }
    if (ParticleCase* particle = ParticlesController::PlayParticle(hash)) {
        particle->SetPosition(GetTransform().Position());
    }
}

void PlayerBulletBehavior::ClearTrail() {
    if (trailRenderer) {
        trailRenderer->Clear();
    }
}

void PlayerBulletBehavior::AreaBlast(float radius, glm::vec3 direction) {
    const glm::vec3 centre = GetTransform().Position();
    if (Engine::PhysicsWorld* physics = Engine::PhysicsWorld::Of(Object().GetWorld())) {
        // The mask limits the search to the enemy layer, so walls neither count as hits nor shield
        // anyone from the blast.
        physics->OverlapSphere(centre, radius, blastHits,
                               Engine::LayerTable::Mask(PhysicsHelper::LAYER_ENEMY));
        const GameConfig& config = LevelFlowSeam::GameConfig();
        for (Engine::Collider* collider : blastHits) {
            BaseEnemyBehavior* enemy = collider->OwnerAs<BaseEnemyBehavior>();
            if (!enemy || enemy->IsDead()) {
                continue;
            }
            auto [dealt, hit] =
                Utils::CalculateElementalDamage(damage, elementType, enemy->ElementType(),
                                                config.resistanceFactor, config.weaknessFactor);
            // Only the amount is zeroed: TakeDamage still runs, with the hit type and direction it
            // would have had.
            if (CharacterBehaviour::NoDamage()) {
                dealt = 0.0f;
            }
            enemy->TakeDamage(dealt, centre, direction, hit);
        }
        // The member vector is reused between blasts; clearing it keeps no collider pointers that
        // could outlive their objects.
        blastHits.clear();
    }
    // The ring is drawn at the blast radius whether or not an enemy was hit.
    if (Korvex::RingEffectController* rings = ParticlesController::RingEffectController()) {
        rings->SpawnEffect(centre + glm::vec3(0.0f, 0.05f, 0.0f), BlastGradient(elementType),
                           radius, kBlastRingSeconds, DGTween::Ease::Type::QuintOut);
    }
}

void PlayerBulletBehavior::OnDisabled() {
    EndFlight();
}

void PlayerBulletBehavior::OnDestroyed() {
    EndFlight();
}

}  // namespace Korvex::Combat
