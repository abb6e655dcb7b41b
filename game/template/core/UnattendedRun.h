#pragma once

namespace Lanehold {

// A run with nobody at the controls and nothing replayed (a plain headless run). The tutorial
// waits for a player's answer at its first step, so such a run would never play: for the run
// it is taken as done, without storing anything.
class UnattendedRun {
  public:
    // From now on until the process state is reset; says so in the log once.
    static void Begin();
    static bool Active();
};

}  // namespace Lanehold
