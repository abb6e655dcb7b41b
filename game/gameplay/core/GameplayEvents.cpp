#include "game/gameplay/core/GameplayEvents.h"

#include "engine/core/ProcessReset.h"

namespace Korvex {

Engine::Event<float> GameplayEvents::onLevelTimerSet;
Engine::Event<bool> GameplayEvents::onLevelPaused;
Engine::Event<float> GameplayEvents::onIncomeChanged;
Engine::Event<> GameplayEvents::onBossWarning;

namespace {

// A fresh process's state, for tests (see Engine::ProcessReset): a listener of the last run that
// is still alive (one kept across loads, a plain handler) hears nothing of the next.
const Engine::ProcessReset kReset("Korvex::GameplayEvents", Engine::ProcessReset::Stage::Users, [] {
    GameplayEvents::onLevelTimerSet.Clear();
    GameplayEvents::onLevelPaused.Clear();
    GameplayEvents::onIncomeChanged.Clear();
    GameplayEvents::onBossWarning.Clear();
});

}  // namespace

}  // namespace Korvex
