#pragma once
#include "engine/core/Event.h"

namespace Korvex {

// What a level tells whoever shows it: the in-run HUD listens to these, the gameplay never calls
// it. Listeners add handlers bound to their own life. Defined in GameplayEvents.cpp, beside their
// reset: whatever links them in links that in too.
class GameplayEvents {
  public:
    // A level started: its planned length in whole seconds.
    static Engine::Event<float> onLevelTimerSet;
    // The level paused (true) or resumed (false).
    static Engine::Event<bool> onLevelPaused;
    // The passive income changed: experience per second.
    static Engine::Event<float> onIncomeChanged;
    // The boss round was reached.
    static Engine::Event<> onBossWarning;
};

}  // namespace Korvex
