#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/media/ParticleSystem.h"
#include "game/gameplay/utils/DuoFloat.h"
#include "game/gameplay/weapon_system/bullet/PlayerBulletBehavior.h"

namespace Korvex::Combat {

class CharacterBehaviour;

// A lightning strike: placed on its target, where the target's contact gives the direct hit and
// an area blast; every further enemy that walks in is struck the same way (those that walk in
// within one physics step share that step's blast). It goes back to its pool one second of real
// time after its first strike, or after a safety second without any (a strike placed on an
// enemy that died meanwhile never gets a live contact).
class LightningBulletBehavior : public PlayerBulletBehavior {
  public:
    // Real seconds the strike stays after its first hit, and without any hit.
    static constexpr float STRIKE_SECONDS = 1.0f;
    static constexpr float SAFETY_SECONDS = 1.0f;

    Engine::Ref<Engine::ParticleSystem> particle;
    float explosionRadius = 0.0f;
    Engine::Ref<CharacterBehaviour> characterBehaviour;
    // The one pending deactivation: the safety time, then the strike's second.
    std::shared_ptr<DGTween::TweenCase> movementTween;
    glm::vec3 prevPosition{0.0f};

    // `shootingRadius` and `bulletHeight` have no effect; speed and lifetime are not used.
    void Initialise(float damage, float speed, ::ElementType element,
                    BaseEnemyBehavior* currentTarget, float autoDisableTime, bool autoDisableOnHit,
                    float shootingRadius, CharacterBehaviour* characterBehaviour,
                    DuoFloat bulletHeight, float explosionRadius);

  protected:
    void OnEnemyHitted(BaseEnemyBehavior* baseEnemyBehavior) override;
    void EndFlight() override;

  private:
    void DeactivateIn(float realSeconds);
    bool struck = false;
    // The physics step of the last blast.
    float lastBlastStep = -1.0f;
};

}  // namespace Korvex::Combat
