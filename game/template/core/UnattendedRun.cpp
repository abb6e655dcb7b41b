#include "game/template/core/UnattendedRun.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

namespace Lanehold {

namespace {

bool active = false;

// A fresh process's state, for tests (see Engine::ProcessReset).
const Engine::ProcessReset kReset("UnattendedRun", Engine::ProcessReset::Stage::Users,
                                  [] { active = false; });

}  // namespace

void UnattendedRun::Begin() {
    if (active) {
        return;
    }
    active = true;
    Engine::Log::Info("nobody at the controls: the tutorial is taken as done for this run");
}

bool UnattendedRun::Active() {
    return active;
}

}  // namespace Lanehold
