#pragma once
#include "engine/core/Ref.h"

namespace Korvex::Combat {

class BaseEnemyBehavior;

// The owner of an enemy sensor, told whenever the nearest enemy changes.
class IEnemyDetector {
  public:
    virtual ~IEnemyDetector() = default;
    // `enemyBehavior` is the new nearest enemy, or none.
    virtual void OnCloseEnemyChanged(BaseEnemyBehavior* enemyBehavior) = 0;
    // The life of the component behind it, so that a sensor never calls a destroyed owner.
    virtual const Engine::LifeToken& Life() const = 0;
};

}  // namespace Korvex::Combat
