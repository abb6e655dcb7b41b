#include "game/gameplay/skills/PlayerControllerSeam.h"

#include "engine/core/ProcessReset.h"

namespace Korvex {

PlayerControllerSeam::Hooks PlayerControllerSeam::hooks_;

namespace {

// A fresh process's state, for tests (see Engine::ProcessReset).
const Engine::ProcessReset kReset("Korvex::PlayerControllerSeam",
                                  Engine::ProcessReset::Stage::Users,
                                  [] { PlayerControllerSeam::Clear(); });

}  // namespace

}  // namespace Korvex
