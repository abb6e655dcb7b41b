#pragma once
#include "engine/core/Ref.h"
#include "engine/media/ParticleSystem.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"

namespace Korvex::Combat {

// Explodes against the base: one hit, then it dies through the normal death (gold, experience
// and its number included).
class BoomingEnemyBehavior : public BaseEnemyBehavior {
  public:
    Engine::Ref<Engine::ParticleSystem> explosionEffect;

  protected:
    void Attack() override;
};

}  // namespace Korvex::Combat
