#pragma once
#include "engine/core/Ref.h"

namespace Korvex::Combat {

// Something with hit points that a health bar can show.
class IHealth {
  public:
    virtual ~IHealth() = default;
    virtual float CurrentHealth() const = 0;
    virtual float MaxHealth() const = 0;
    // The life of the component behind it, so that an Engine::Ref<IHealth> reads as none once
    // that component is gone.
    virtual const Engine::LifeToken& Life() const = 0;
};

}  // namespace Korvex::Combat
