#pragma once
#include <string>
#include <string_view>

namespace Lanehold {

// A run with nobody at the controls and nothing replayed (a plain headless run). The tutorial
// waits for a player's answer at its first step, so such a run would never play: for the run
// it is taken as done, without storing anything.
class UnattendedRun {
  public:
    // From now on until the process state is reset; says so in the log once.
    static void Begin();
    static bool Active();
    // The stored progress a recording of such a run starts from (`progress`: the store's text):
    // with every tutorial step done, as the run takes them, so that its replay, which has a
    // player's input to play, takes the same way. Unreadable text is left as it is.
    static std::string RecordedProgress(std::string_view progress);
};

}  // namespace Lanehold
